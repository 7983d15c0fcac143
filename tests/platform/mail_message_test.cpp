// The mail message: base64 lines, the header block, and values that must never bend a header.
#include "platform/mail_message.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

MailMessage Report(std::string text) {
  MailMessage message;
  message.to = "support@halvane.example";
  message.subject = "Bug Report";
  message.date = "12 Dec 2026 14:20:00 +0000";
  message.message_id = "<1@halvane.example>";
  message.text = std::move(text);
  message.attachments = {{"summary.jpg", "image/jpeg", std::string("\xFF\xD8\xFF\xD9", 4)},
                         {"cpuid-dump.txt", "text/plain", "CPU 0:\n"}};
  return message;
}

TEST(Base64Lines, EncodesTheStandardVectorsAndWrapsAt76) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg==\r\n"},
      {"fo", "Zm8=\r\n"},
      {"foo", "Zm9v\r\n"},
      {"foobar", "Zm9vYmFy\r\n"},
      {std::string("\0\xFF\xFE", 3), "AP/+\r\n"},
  };
  for (const auto& [bytes, encoded] : cases) EXPECT_EQ(Base64Lines(bytes), encoded) << bytes;

  const std::string wrapped = Base64Lines(std::string(58, 'x'));  // 57 bytes fill one line
  ASSERT_EQ(wrapped.find("\r\n"), 76u);
  EXPECT_EQ(wrapped.substr(78), "eA==\r\n");
}

TEST(ComposeMailMessage, HeaderBlockHoldsOnlyTheProgramsFields) {
  // A hostile comment must stay inside the encoded text part.
  const std::string message = ComposeMailMessage(Report("x\r\nBcc: someone@example.org\r\n.\r\n"));
  const std::string header = message.substr(0, message.find("\r\n\r\n") + 2);
  EXPECT_EQ(header,
            "To: support@halvane.example\r\n"
            "Subject: Bug Report\r\n"
            "Date: 12 Dec 2026 14:20:00 +0000\r\n"
            "Message-ID: <1@halvane.example>\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-Type: multipart/mixed; boundary=\"=_halvane_report_part\"\r\n");
  EXPECT_EQ(message.find("Bcc"), std::string::npos);
  // Each file in its own part, in the order given.
  const size_t picture = message.find("Content-Disposition: attachment; filename=\"summary.jpg\"\r\n");
  const size_t dump =
      message.find("Content-Type: text/plain; name=\"cpuid-dump.txt\"\r\n"
                   "Content-Transfer-Encoding: base64\r\n"
                   "Content-Disposition: attachment; filename=\"cpuid-dump.txt\"\r\n\r\n"
                   "Q1BVIDA6Cg==\r\n--=_halvane_report_part--\r\n");
  EXPECT_NE(picture, std::string::npos);
  EXPECT_NE(dump, std::string::npos);
  EXPECT_LT(picture, dump);
  EXPECT_TRUE(message.ends_with("\r\n--=_halvane_report_part--\r\n"));
}

TEST(ComposeMailMessage, RefusesValuesThatWouldBendAHeader) {
  const std::pair<const char*, void (*)(MailMessage&)> cases[] = {
      {"line break in subject", [](MailMessage& m) { m.subject = "Bug\r\nBcc: x@example.org"; }},
      {"bare LF in recipient", [](MailMessage& m) { m.to += "\nCc: x@example.org"; }},
      {"non-ASCII in date",
       [](MailMessage& m) {
         m.date =
             "12 D\xC3\xA9"
             "c 2026";
       }},
      {"empty message id", [](MailMessage& m) { m.message_id.clear(); }},
      {"quote in file name", [](MailMessage& m) { m.attachments[1].file_name = "a\".txt"; }},
      {"parameter in type", [](MailMessage& m) { m.attachments[0].content_type = "image/jpeg; x=1"; }},
  };
  for (const auto& [label, spoil] : cases) {
    MailMessage message = Report("text");
    spoil(message);
    EXPECT_THROW(ComposeMailMessage(message), std::invalid_argument) << label;
  }
}

}  // namespace
