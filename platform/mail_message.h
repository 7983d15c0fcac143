// The MIME message of a mail with one text part and attached files, composed without Qt.
#pragma once

#include <string>
#include <vector>

struct MailAttachment {
  std::string file_name;     // printable ASCII without quotes or backslashes
  std::string content_type;  // "type/subtype"
  std::string bytes;
};

// Header values are the program's own: printable ASCII on one line. Nothing a
// user typed belongs here except in `text`, which only ever appears encoded.
struct MailMessage {
  std::string to;
  std::string subject;
  std::string date;        // RFC 5322 date-time
  std::string message_id;  // "<id@domain>"
  std::string text;        // UTF-8, any bytes
  std::vector<MailAttachment> attachments;  // in this order after the text
};

// The whole message with CR LF line ends, ready for a mail submission program.
// A header value or file name outside its allowed characters throws
// std::invalid_argument rather than bending the header structure.
std::string ComposeMailMessage(const MailMessage& message);

// Standard base64 (RFC 2045) in lines of at most 76 characters, each ended by CR LF.
std::string Base64Lines(const std::string& bytes);
