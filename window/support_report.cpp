// The Support page's report: kind words, body, Submit, Reset and their enabling, and the privacy
// statement link.
#include "window/support_report.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUuid>
#include <array>
#include <optional>
#include <string_view>

#include "form/control_names.h"
#include "form/support_buttons.h"
#include "platform/mail_message.h"
#include "platform/mail_submission.h"
#include "platform/maker_addresses.h"
#include "program/command_line.h"
#include "window/controls.h"
#include "window/form2.h"
#include "window/form_state_owner.h"
#include "window/image.h"
#include "window/user_dialogs.h"

namespace {

constexpr std::string_view kSubject = "Bug Report";
constexpr std::string_view kAttachmentName = "summary.jpg";
constexpr std::string_view kDumpName = "cpuid-dump.txt";
// Mail systems commonly refuse messages much beyond this; a bigger file is not a page picture.
constexpr qint64 kAttachmentLimit = 20 * 1024 * 1024;

const QString kFailureText = QStringLiteral(
    "Error: The email could not be sent, make sure, that the computer has Internet acces and a "
    "email client installed.");

constexpr std::array<std::string_view, 3> kBoxes{control::kBugReportBox, control::kBetaTesterBox, control::kCommentBox};
constexpr std::array<std::string_view, 2> kEdits{control::kNameEdit, control::kEmailEdit};
constexpr std::string_view kComment = control::kCommentsMemo;
constexpr std::string_view kSupportPage = control::kSupportPage;

template <typename T>
T& Typed(QWidget& page, std::string_view name) {
  return *qobject_cast<T*>(&Control(page, name));
}

bool Ticked(QWidget& page, std::string_view name) {
  return Typed<QCheckBox>(page, name).isChecked();
}

std::string Utf8(const QString& text) {
  return text.toUtf8().toStdString();
}

std::vector<std::string> CommentLines(QWidget& page) {
  const QString text = Typed<QPlainTextEdit>(page, kComment).toPlainText();
  std::vector<std::string> lines;
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split(QChar('\n'))) lines.push_back(Utf8(line));
  return lines;
}

std::optional<std::string> ReadAttachment() {
  const QString name = QString::fromLatin1(kAttachmentName.data(), kAttachmentName.size());
  if (!QFileInfo(name).isFile()) return std::nullopt;
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(kAttachmentLimit + 1);
  if (file.error() != QFileDevice::NoError || bytes.size() > kAttachmentLimit) return std::nullopt;
  return bytes.toStdString();
}

// Shows the privacy statement window.
void ShowPrivacyStatement() {
  if (TForm2* statement = FindForm2()) {
    statement->show();
    statement->raise();
    statement->activateWindow();
  }
}

// Hands the report with "summary.jpg" of the current directory and the processor's dump attached
// to the mail submission program; the picture is read first, so no mail leaves without it.
MailOutcome SendSupportReport(MailSubmission& mail, const std::string& body, std::string dump) {
  // Checked before the attachment is read, so a second Submit during a slow
  // hand-over neither touches the file nor shows a message.
  if (mail.UnderWay()) return MailOutcome::Busy;
  std::optional<std::string> picture = ReadAttachment();
  if (!picture) return MailOutcome::NoAttachment;
  MailMessage message;
  message.to = kSupportMailbox;
  message.subject = kSubject;
  message.date = Utf8(QDateTime::currentDateTime().toString(Qt::RFC2822Date));
  message.message_id =
      "<" + Utf8(QUuid::createUuid().toString(QUuid::WithoutBraces)) + "@halvane.example>";
  message.text = body;
  message.attachments = {{std::string(kAttachmentName), "image/jpeg", std::move(*picture)},
                         {std::string(kDumpName), "text/plain", std::move(dump)}};
  return mail.Submit(ComposeMailMessage(message));
}

}  // namespace

std::string ReportKindWords(bool bug_report, bool beta_tester, bool comment) {
  std::string words;
  if (bug_report) words += "Bugreport ";
  if (beta_tester) words += "Betatester ";
  if (comment) words += "Comment ";
  return words;
}

std::string ReportBody(const std::string& address, const std::string& name,
                       const std::string& kind_words,
                       const std::vector<std::string>& comment_lines) {
  std::string body = address + " " + name + ": " + " " + kind_words;
  for (const std::string& line : comment_lines) body += line + "\r\n";
  return body;
}

std::string MailedDump(const ActivationInputs& inputs) {
  const std::string title = SavedDumpTitle(ProgramVersion("halvane"), true);
  // The machine is read by the first activation, which has run before the page can be used.
  if (inputs.machine.valid()) {
    return DumpText(DumpedCpus(*inputs.machine.get(), DumpedLeaves::kWithoutSerialNumber), title);
  }
  const Machine one{{inputs.cpu}, {0}, std::nullopt, false, 0};
  return DumpText(DumpedCpus(one, DumpedLeaves::kWithoutSerialNumber), title);
}

void Button1Click(QWidget& page, const SupportReport& report) {
  const std::string body = ReportBody(
      Utf8(Typed<QLineEdit>(page, control::kEmailEdit).text()), Utf8(Typed<QLineEdit>(page, control::kNameEdit).text()),
      ReportKindWords(Ticked(page, control::kBugReportBox), Ticked(page, control::kBetaTesterBox),
                      Ticked(page, control::kCommentBox)),
      CommentLines(page));
  const MailOutcome outcome = SendSupportReport(report.mail, body, MailedDump(report.inputs));
  if (outcome != MailOutcome::Sent && outcome != MailOutcome::Busy) {
    report.dialogs.Information(page.window(), kFailureText);
  }
}

void Button3Click(QWidget& window, FormStateOwner& form) {
  QWidget& page = Control(window, kSupportPage);
  for (std::string_view box : kBoxes) Typed<QCheckBox>(page, box).setChecked(false);
  for (std::string_view edit : kEdits) Typed<QLineEdit>(page, edit).clear();
  Typed<QPlainTextEdit>(page, kComment).clear();
  // Last, because clearing counts as input and has just enabled them.
  ReportInputsReset(form.State());
  form.ShowState();
}

void WireSupportReport(QWidget& window, const SupportReport& report) {
  QWidget& page = Control(window, kSupportPage);
  FormStateOwner& form = report.form;
  auto enable = [&form] {
    ReportInputChanged(form.State());
    form.ShowState();
  };
  for (std::string_view box : kBoxes) {
    QObject::connect(&Typed<QCheckBox>(page, box), &QCheckBox::toggled, &page, enable);
  }
  for (std::string_view edit : kEdits) {
    QObject::connect(&Typed<QLineEdit>(page, edit), &QLineEdit::textChanged, &page, enable);
  }
  QObject::connect(&Typed<QPlainTextEdit>(page, kComment), &QPlainTextEdit::textChanged, &page,
                   enable);

  QObject::connect(&Typed<QPushButton>(page, control::kSubmitButton), &QPushButton::clicked, &page,
                   [&page, report] {
                     RunUserAction(page.window(), report.dialogs,
                                   [&] { Button1Click(page, report); });
                   });
  QObject::connect(&Typed<QPushButton>(page, control::kResetButton), &QPushButton::clicked, &page,
                   [&window, &form, &dialogs = report.dialogs] {
                     RunUserAction(&window, dialogs, [&] { Button3Click(window, form); });
                   });

  // A click, or Space or Enter once Tab has brought the focus to it.
  QObject::connect(&Typed<TImage>(page, control::kPrivacyLink), &TImage::clicked, &page,
                   ShowPrivacyStatement);
}
