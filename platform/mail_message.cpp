// The MIME message of a mail with one text part and attached files.
#include "platform/mail_message.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace {

// Every part is base64, whose lines never begin with '-', so no line of any
// part can look like this delimiter whatever the user wrote.
constexpr std::string_view kBoundary = "=_halvane_report_part";
constexpr std::string_view kCrLf = "\r\n";
constexpr size_t kBase64LineLength = 76;  // RFC 2045's limit for encoded lines

bool IsHeaderSafe(char c) {
  return c >= 0x20 && c <= 0x7E;
}

const std::string& HeaderValue(std::string_view field, const std::string& value) {
  if (value.empty() || !std::all_of(value.begin(), value.end(), IsHeaderSafe)) {
    throw std::invalid_argument(std::string(field) + " is not a one-line ASCII header value");
  }
  return value;
}

const std::string& QuotableName(const std::string& name) {
  const bool quotable = std::all_of(
      name.begin(), name.end(), [](char c) { return IsHeaderSafe(c) && c != '"' && c != '\\'; });
  if (name.empty() || !quotable) {
    throw std::invalid_argument("attachment file name cannot be quoted in a header");
  }
  return name;
}

const std::string& MediaType(const std::string& type) {
  const bool token = std::all_of(type.begin(), type.end(), [](char c) {
    return IsHeaderSafe(c) && c != ' ' && c != ';' && c != '"';
  });
  if (!token || std::count(type.begin(), type.end(), '/') != 1) {
    throw std::invalid_argument("attachment content type is not a media type");
  }
  return type;
}

void AddHeader(std::string& out, std::string_view field, std::string_view value) {
  out.append(field).append(": ").append(value).append(kCrLf);
}

}  // namespace

std::string Base64Lines(const std::string& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve(bytes.size() / 3 * 4 * 78 / 76 + 8);
  size_t line = 0;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[(group >> 18) & 63];
    out += kDigits[(group >> 12) & 63];
    out += left > 1 ? kDigits[(group >> 6) & 63] : '=';
    out += left > 2 ? kDigits[group & 63] : '=';
    line += 4;
    if (line == kBase64LineLength) {
      out.append(kCrLf);
      line = 0;
    }
  }
  if (line > 0) out.append(kCrLf);
  return out;
}

std::string ComposeMailMessage(const MailMessage& message) {
  std::string out;
  AddHeader(out, "To", HeaderValue("To", message.to));
  AddHeader(out, "Subject", HeaderValue("Subject", message.subject));
  AddHeader(out, "Date", HeaderValue("Date", message.date));
  AddHeader(out, "Message-ID", HeaderValue("Message-ID", message.message_id));
  AddHeader(out, "MIME-Version", "1.0");
  AddHeader(out, "Content-Type", "multipart/mixed; boundary=\"" + std::string(kBoundary) + '"');
  out.append(kCrLf);

  const std::string delimiter = "--" + std::string(kBoundary);
  out.append(delimiter).append(kCrLf);
  AddHeader(out, "Content-Type", "text/plain; charset=UTF-8");
  AddHeader(out, "Content-Transfer-Encoding", "base64");
  out.append(kCrLf).append(Base64Lines(message.text));

  for (const MailAttachment& file : message.attachments) {
    const std::string& file_name = QuotableName(file.file_name);
    out.append(delimiter).append(kCrLf);
    AddHeader(out, "Content-Type", MediaType(file.content_type) + "; name=\"" + file_name + '"');
    AddHeader(out, "Content-Transfer-Encoding", "base64");
    AddHeader(out, "Content-Disposition", "attachment; filename=\"" + file_name + '"');
    out.append(kCrLf).append(Base64Lines(file.bytes));
  }

  out.append(delimiter).append("--").append(kCrLf);
  return out;
}
