// The Support page end to end: inputs enable the buttons, Reset clears them, Submit hands a real
// message to the real sendmail (msmtp) that delivers it to a loopback SMTP server, and the privacy
// statement window comes and goes.
#include "form/control_names.h"
#include "window/support_report.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "cpu/snapshot.h"
#include "platform/cpuid_dump.h"
#include "platform/mail_submission.h"
#include "support/mail_sink.h"
#include "window/form2.h"
#include "window_fixture.h"

namespace {

const std::string kFailure =
    "information: Error: The email could not be sent, make sure, that the computer has Internet "
    "acces and a email client installed.";

// What the user put on the page.
struct Inputs {
  std::array<bool, 3> boxes{};
  QString address;
  QString name;
  QString comment;
};

class SupportPageTest : public WindowTest {
 public:
  using WindowTest::form;
  void SetUp() override { Open("intel/pentium-4-1.60-northwood.txt"); }

  template <typename T>
  T& Get(std::string_view name) {
    return *qobject_cast<T*>(&Control(form(), name));
  }
  void Fill(const Inputs& inputs) {
    for (int i = 0; i < 3; ++i) {
      Get<QCheckBox>("CheckBox" + std::to_string(i + 1)).setChecked(inputs.boxes[i]);
    }
    Get<QLineEdit>(control::kEmailEdit).setText(inputs.address);
    Get<QLineEdit>(control::kNameEdit).setText(inputs.name);
    Get<QPlainTextEdit>(control::kCommentsMemo).setPlainText(inputs.comment);
  }
  Inputs Read() {
    Inputs now;
    for (int i = 0; i < 3; ++i) {
      now.boxes[i] = Get<QCheckBox>("CheckBox" + std::to_string(i + 1)).isChecked();
    }
    now.address = Get<QLineEdit>(control::kEmailEdit).text();
    now.name = Get<QLineEdit>(control::kNameEdit).text();
    now.comment = Get<QPlainTextEdit>(control::kCommentsMemo).toPlainText();
    return now;
  }
  void ExpectInputs(const Inputs& expected) {
    const Inputs now = Read();
    EXPECT_EQ(now.boxes, expected.boxes);
    EXPECT_EQ(now.address, expected.address);
    EXPECT_EQ(now.name, expected.name);
    EXPECT_EQ(now.comment, expected.comment);
  }
  void ExpectButtons(bool enabled) {
    EXPECT_EQ(Enabled(control::kSubmitButton), enabled);
    EXPECT_EQ(Enabled(control::kResetButton), enabled);
  }
  void Submit() { Get<QPushButton>(control::kSubmitButton).click(); }
  // The window's hand-over to sendmail, which the test sets before sending.
  MailSubmission& mail() { return services().mail; }
};

TEST_F(SupportPageTest, EveryInputEnablesBothButtonsAndResetDisablesThemLast) {
  const std::pair<const char*, std::function<void(SupportPageTest&)>> inputs[] = {
      {"tick CheckBox1", [](auto& t) { t.template Get<QCheckBox>(control::kBugReportBox).click(); }},
      {"tick CheckBox2", [](auto& t) { t.template Get<QCheckBox>(control::kBetaTesterBox).click(); }},
      {"tick CheckBox3", [](auto& t) { t.template Get<QCheckBox>(control::kCommentBox).click(); }},
      {"type in Edit1", [](auto& t) { t.template Get<QLineEdit>(control::kNameEdit).insert("A"); }},
      {"type in Edit2", [](auto& t) { t.template Get<QLineEdit>(control::kEmailEdit).insert("a@b"); }},
      {"type in Memo9",
       [](auto& t) { t.template Get<QPlainTextEdit>(control::kCommentsMemo).insertPlainText("x"); }},
      {"untick CheckBox2",
       [](auto& t) {
         t.template Get<QCheckBox>(control::kBetaTesterBox).setChecked(true);
         SetControlEnabled(t.form().State(), control::kSubmitButton, false);
         SetControlEnabled(t.form().State(), control::kResetButton, false);
         t.form().ShowState();
         t.template Get<QCheckBox>(control::kBetaTesterBox).click();
       }},
  };
  for (const auto& [label, input] : inputs) {
    SCOPED_TRACE(label);
    ExpectButtons(false);
    input(*this);
    ExpectButtons(true);
    Get<QPushButton>(control::kResetButton).click();
    ExpectInputs({});
    ExpectButtons(false);
  }
}

TEST_F(SupportPageTest, PrivacyStatementIsShownByTheLinkAndOnlyHiddenByOkOrClosing) {
  TForm2 statement;
  auto click_link = [&] {
    QWidget& link = Control(form(), control::kPrivacyLink);
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, link.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, link.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&link, &press);
    QCoreApplication::sendEvent(&link, &release);
  };

  click_link();
  EXPECT_TRUE(statement.isVisible());
  EXPECT_EQ(statement.windowModality(), Qt::NonModal);
  qobject_cast<QPushButton*>(&Control(statement, "Button1"))->click();
  EXPECT_FALSE(statement.isVisible());

  click_link();
  ASSERT_TRUE(statement.isVisible());
  EXPECT_TRUE(statement.close());  // as the window manager's close button does
  EXPECT_FALSE(statement.isVisible());
  EXPECT_EQ(FindForm2(), &statement);
  click_link();
  EXPECT_TRUE(statement.isVisible());
}

// The page with a real sendmail pointed, through a private HOME, at a loopback
// server, and a private current directory holding summary.jpg.
class SupportMailTest : public SupportPageTest {
 public:
  void SetUp() override {
    SupportPageTest::SetUp();
    ASSERT_TRUE(root_.isValid());
    for (const char* folder : {"home", "cwd", "mail"})
      ASSERT_TRUE(QDir(root_.path()).mkdir(folder));
    saved_home_ = qgetenv("HOME");
    saved_cwd_ = QDir::currentPath();
    qputenv("HOME", Path("home").toLocal8Bit());
    ASSERT_TRUE(QDir::setCurrent(Path("cwd")));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(QStringLiteral("summary.jpg"), "JPG"));
    QFile written(QStringLiteral("summary.jpg"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    picture_ = written.readAll();
  }
  void TearDown() override {
    QDir::setCurrent(saved_cwd_);
    qputenv("HOME", saved_home_);
  }

  QString Path(const char* folder) { return QDir(root_.path()).filePath(folder); }
  MailSink& StartSink(MailSink::Mode mode = MailSink::Mode::Accept) {
    sink_.emplace(Path("mail"), mode);
    WriteMsmtpConfig(Path("home"), sink_->port());
    return *sink_;
  }
  // Looks for "sendmail" in `folder` under the private HOME only; a given
  // script becomes that program.
  void SendmailIn(const char* folder, const char* script = nullptr) {
    QDir home(Path("home"));
    home.mkdir(folder);
    mail() = MailSubmission(
        SendmailSettings{{home.filePath(folder)}, DefaultSendmailSettings().time_limit});
    if (!script) return;
    QFile program(home.filePath(folder) + QStringLiteral("/sendmail"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(script);
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  size_t Arrived() {
    return QDir(Path("mail")).entryList({QStringLiteral("*.json")}, QDir::Files).size();
  }

  // Compares one arrived message field by field with the report it should carry.
  void ExpectReport(const QJsonObject& mail, const std::string& body) {
    EXPECT_EQ(mail["recipients"].toArray(), QJsonArray{"TO:<support@halvane.example>"});
    const QJsonObject headers = mail["headers"].toObject();
    EXPECT_EQ(headers["to"].toArray(), QJsonArray{"support@halvane.example"});
    EXPECT_EQ(headers["subject"].toArray(), QJsonArray{"Bug Report"});
    EXPECT_EQ(headers["mime-version"].toArray(), QJsonArray{"1.0"});
    EXPECT_EQ(headers["message-id"].toArray().size(), 1);
    EXPECT_FALSE(headers.contains("cc") || headers.contains("bcc"));
    EXPECT_TRUE(mail["date_ok"].toBool());
    EXPECT_EQ(mail["defects"].toArray(), QJsonArray{});
    EXPECT_EQ(mail["content_type"].toString(), "multipart/mixed");

    const QJsonArray parts = mail["parts"].toArray();
    ASSERT_EQ(parts.size(), 3);
    const QJsonObject text = parts[0].toObject();
    EXPECT_EQ(text["content_type"].toString(), "text/plain");
    EXPECT_EQ(text["charset"].toString(), "utf-8");
    EXPECT_EQ(QByteArray::fromBase64(text["payload"].toString().toLatin1()).toStdString(), body);
    const QJsonObject file = parts[1].toObject();
    EXPECT_EQ(file["content_type"].toString(), "image/jpeg");
    EXPECT_EQ(file["disposition"].toString(), "attachment");
    EXPECT_EQ(file["filename"].toString(), "summary.jpg");
    EXPECT_EQ(file["transfer_encoding"].toString(), "base64");
    EXPECT_EQ(QByteArray::fromBase64(file["payload"].toString().toLatin1()), picture_);
    // The processor shown, as a dump the program reads back.
    const QJsonObject dump = parts[2].toObject();
    EXPECT_EQ(dump["content_type"].toString(), "text/plain");
    EXPECT_EQ(dump["disposition"].toString(), "attachment");
    EXPECT_EQ(dump["filename"].toString(), "cpuid-dump.txt");
    const std::string mailed =
        QByteArray::fromBase64(dump["payload"].toString().toLatin1()).toStdString();
    EXPECT_EQ(mailed, MailedDump(form().Inputs()));
    const std::vector<DumpedCpu> cpus = ParseMachineDump(mailed, "mailed");
    ASSERT_EQ(cpus.size(), 1u);
    EXPECT_EQ(CpuidStateFromDump(cpus[0]).Leaf(1), form().Inputs().cpu.Leaf(1));
  }

  QByteArray picture_;

 private:
  QTemporaryDir root_;
  QByteArray saved_home_;
  QString saved_cwd_;
  std::optional<MailSink> sink_;
};

TEST_F(SupportMailTest, ArrivesWithTheBodyOfTheMomentAndThePictureAttached) {
  struct Case {
    const char* label;
    Inputs inputs;
    std::string body;
  };
  const Case cases[] = {
      {"one kind word, one comment line",
       {{false, false, true}, "ann@example.org", "Ann", "Works fine"},
       "ann@example.org Ann:  Comment Works fine\r\n"},
      {"no kind words", {{}, "bo@example.org", "Bo", "Hello"}, "bo@example.org Bo:  Hello\r\n"},
      {"all three, two lines",
       {{true, true, true}, "cy@example.org", "Cy", "one\ntwo"},
       "cy@example.org Cy:  Bugreport Betatester Comment one\r\ntwo\r\n"},
      {"nothing typed", {{true, false, false}, "", "", ""}, " :  Bugreport "},
      {"non-ASCII name",
       {{true, false, false}, "zoe@example.org", QString::fromUtf8("Zoë Ångström 李"), "Ü"},
       "zoe@example.org Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m \xE6\x9D\x8E:  Bugreport \xC3\x9C\r\n"},
      {"hostile comment",
       {{false, false, true}, "eve@example.org", "Eve", "Bcc: someone@example.org\n.\nFrom x\n"},
       "eve@example.org Eve:  Comment Bcc: someone@example.org\r\n.\r\nFrom x\r\n\r\n"},
  };
  MailSink& sink = StartSink();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].label);
    Fill(cases[i].inputs);
    Submit();
    const std::vector<QJsonObject> arrived = sink.Messages();
    ASSERT_EQ(arrived.size(), i + 1);
    ExpectReport(arrived.back(), cases[i].body);
    ExpectInputs(cases[i].inputs);  // sending clears nothing
    ExpectButtons(true);
  }
  EXPECT_EQ(dialogs().shown, std::vector<std::string>{});
}

// The processor serial number stays on the machine: a Pentium III's leaf 3 is not mailed.
TEST_F(SupportPageTest, TheMailedDumpLeavesTheSerialNumberOut) {
  Open("intel/pentium-iii-katmai.txt");
  ASSERT_TRUE(form().Inputs().cpu.Has(3));
  const std::string text = MailedDump(form().Inputs());
  const CpuidState mailed = CpuidStateFromDump(ParseMachineDump(text, "mailed").at(0));
  EXPECT_FALSE(mailed.Has(3));
  EXPECT_EQ(mailed.Leaf(2), form().Inputs().cpu.Leaf(2));
  EXPECT_NE(Lines(control::kAttachmentsNote).at(0).find("summary.jpg"), std::string::npos);
  EXPECT_NE(Lines(control::kAttachmentsNote).at(1).find("cpuid-dump.txt"), std::string::npos);
}

TEST_F(SupportMailTest, EachSendTakesTheKindWordsOfItsOwnMoment) {
  MailSink& sink = StartSink();
  Fill({{true, false, false}, "a@example.org", "A", "same"});
  Submit();
  Get<QCheckBox>(control::kBugReportBox).setChecked(false);
  Get<QCheckBox>(control::kBetaTesterBox).setChecked(true);
  Submit();
  const std::vector<QJsonObject> arrived = sink.Messages();
  ASSERT_EQ(arrived.size(), 2u);
  ExpectReport(arrived[0], "a@example.org A:  Bugreport same\r\n");
  ExpectReport(arrived[1], "a@example.org A:  Betatester same\r\n");
}

struct FailureCase {
  const char* label;
  void (*arrange)(SupportMailTest&);
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.label;
}

class SupportMailFailureTest : public SupportMailTest,
                               public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SupportMailFailureTest, ShowsTheOneMessageAndKeepsTheInputs) {
  GetParam().arrange(*this);
  const Inputs inputs{{true, false, true}, "a@example.org", "A", "text"};
  Fill(inputs);
  Submit();
  EXPECT_EQ(dialogs().shown, std::vector<std::string>{kFailure});
  ExpectInputs(inputs);
  ExpectButtons(true);
  EXPECT_EQ(Arrived(), 0u);
}

const FailureCase kFailures[] = {
    {"ServerDown", [](SupportMailTest& t) { WriteMsmtpConfig(t.Path("home"), ClosedPort()); }},
    {"RecipientRejected", [](SupportMailTest& t) { t.StartSink(MailSink::Mode::Reject); }},
    {"NoSummaryPicture",
     [](SupportMailTest& t) {
       t.StartSink();
       QFile::remove(QStringLiteral("summary.jpg"));
     }},
    {"SummaryPictureIsAFolder",
     [](SupportMailTest& t) {
       t.StartSink();
       QFile::remove(QStringLiteral("summary.jpg"));
       QDir().mkdir(QStringLiteral("summary.jpg"));
     }},
    {"NoSendmailProgram",
     [](SupportMailTest& t) {
       t.StartSink();
       t.SendmailIn("empty");
     }},
    {"SendmailCannotStart",
     [](SupportMailTest& t) {
       t.StartSink();
       t.SendmailIn("unstartable", "#!/nonexistent/interpreter\n");
     }},
    {"SendmailCrashes",
     [](SupportMailTest& t) {
       t.StartSink();
       t.SendmailIn("crashing", "#!/bin/sh\ncat >/dev/null\nkill -SEGV $$\n");
     }},
};
INSTANTIATE_TEST_SUITE_P(Cases, SupportMailFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SupportMailTest, SilentServerIsGivenUpWhileTheWindowKeepsRunning) {
  StartSink(MailSink::Mode::Silent);
  mail() = MailSubmission({DefaultSendmailSettings().folders, std::chrono::milliseconds(500)});
  Fill({{true, false, false}, "a@example.org", "A", "text"});

  // Runs only if the window's events flow during the wait; a second Submit
  // then must return at once without a second hand-over or message.
  bool ran_during_wait = false;
  QTimer::singleShot(50, [&] {
    ran_during_wait = mail().UnderWay();
    Submit();
  });
  Submit();
  EXPECT_TRUE(ran_during_wait);
  EXPECT_FALSE(mail().UnderWay());
  EXPECT_EQ(dialogs().shown, std::vector<std::string>{kFailure});
}

}  // namespace
