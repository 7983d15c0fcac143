#!/usr/bin/env python3
"""A loopback SMTP server for tests: stores each message it accepts and what an
independent MIME parser (Python's email package) reads from it.

    smtp_sink.py FOLDER [accept|reject|silent]

Listens on a free loopback port and prints that port on the first line of
standard output. Each accepted message N is written as FOLDER/N.eml (the bytes
as received, dot-stuffing undone) and FOLDER/N.json (envelope and parsed view)
before the server answers the end of DATA, so a sender that has seen success
finds both files. `reject` answers every recipient with 550; `silent` accepts
connections and never says a word.
"""
import base64
import email
import email.policy
import email.utils
import json
import os
import socket
import socketserver
import sys
import threading

folder = sys.argv[1]
mode = sys.argv[2] if len(sys.argv) > 2 else "accept"
counter = iter(range(1, 1 << 30))
counter_lock = threading.Lock()


def parsed_view(raw):
    message = email.message_from_bytes(raw, policy=email.policy.default)
    headers = {}
    for name, value in message.items():
        headers.setdefault(name.lower(), []).append(str(value))
    date_ok = False
    try:
        date_ok = email.utils.parsedate_to_datetime(message["Date"]) is not None
    except (TypeError, ValueError):
        pass
    parts = []
    for part in message.walk():
        if part.is_multipart():
            continue
        parts.append({
            "content_type": part.get_content_type(),
            "charset": part.get_content_charset(),
            "transfer_encoding": part.get("Content-Transfer-Encoding", ""),
            "disposition": part.get_content_disposition(),
            "filename": part.get_filename(),
            "payload": base64.b64encode(part.get_payload(decode=True) or b"").decode(),
        })
    return {
        "content_type": message.get_content_type(),
        "headers": headers,
        "date_ok": date_ok,
        "defects": [type(d).__name__ for part in message.walk() for d in part.defects],
        "parts": parts,
    }


class Session(socketserver.StreamRequestHandler):
    def reply(self, line):
        self.wfile.write(line.encode() + b"\r\n")
        self.wfile.flush()

    def handle(self):
        if mode == "silent":
            self.rfile.read()  # hold the line open until the client gives up
            return
        self.reply("220 sink ESMTP")
        sender, recipients = "", []
        while True:
            line = self.rfile.readline()
            if not line:
                return
            verb = line.decode("latin-1").strip().split(" ", 1)[0].upper()
            argument = line.decode("latin-1").strip()[len(verb):].strip()
            if verb in ("EHLO", "HELO"):
                self.reply("250 sink")
            elif verb == "MAIL":
                sender, recipients = argument, []
                self.reply("250 ok")
            elif verb == "RCPT":
                if mode == "reject":
                    self.reply("550 no such user")
                else:
                    recipients.append(argument)
                    self.reply("250 ok")
            elif verb == "DATA":
                self.reply("354 go ahead")
                self.store(sender, recipients, self.read_data())
                self.reply("250 stored")
            elif verb in ("RSET", "NOOP"):
                self.reply("250 ok")
            elif verb == "QUIT":
                self.reply("221 bye")
                return
            else:
                self.reply("502 not here")

    def read_data(self):
        lines = []
        while True:
            line = self.rfile.readline()
            if not line or line == b".\r\n":
                return b"".join(lines)
            lines.append(line[1:] if line.startswith(b".") else line)

    def store(self, sender, recipients, raw):
        with counter_lock:
            number = next(counter)
        with open(os.path.join(folder, f"{number}.eml"), "wb") as out:
            out.write(raw)
        view = parsed_view(raw)
        view["envelope_from"] = sender
        view["recipients"] = recipients
        temporary = os.path.join(folder, f"{number}.json.part")
        with open(temporary, "w") as out:
            json.dump(view, out)
        os.rename(temporary, os.path.join(folder, f"{number}.json"))


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


with Server(("127.0.0.1", 0), Session) as server:
    print(server.server_address[1], flush=True)
    server.serve_forever()
