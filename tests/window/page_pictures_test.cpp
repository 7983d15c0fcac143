// Page pictures: which file each page's picture goes to and when, one file per page, and
// failures that never hold up a page change.
#include "form/control_names.h"
#include "window/page_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "components/screen_capture.h"
#include "support/clicks.h"
#include "support/jpeg_layout.h"
#include "window/window_fixture.h"

namespace {

// A screen of one colour, which the test may change between captures.
class PlainScreen final : public ScreenSource {
 public:
  QColor colour = Qt::red;
  QImage Grab(const QRect& area) override {
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(colour);
    return image;
  }
  QRect ScreenRect() override { return {0, 0, 1280, 1024}; }
};

class PagePictures : public WindowTest {
 protected:
  PagePictures() {
    Open("intel/pentium-4-1.60-northwood.txt");
    EnterFreshFolder();
  }
  ~PagePictures() override { QDir::setCurrent(home_); }

  // Pictures go to the current directory; each step of a test starts in an empty one.
  void EnterFreshFolder() {
    folders_.emplace_back(std::make_unique<QTemporaryDir>());
    QDir::setCurrent(folders_.back()->path());
  }
  static QStringList Files() {
    return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  QTabWidget& Pages() { return static_cast<QTabWidget&>(Control(form(), control::kPageTabs)); }

 private:
  QString home_ = QDir::currentPath();
  std::vector<std::unique_ptr<QTemporaryDir>> folders_;
};

TEST_F(PagePictures, TheCapturePictureWritesThePageShown) {
  const char* names[] = {"summary.jpg", "cache.jpg", "Featureset.jpg", "ProDetail.jpg",
                         "Support.jpg"};
  for (int page = 0; page < 5; ++page) {
    Pages().setCurrentIndex(page);
    EnterFreshFolder();
    Click(Control(form(), control::kCapturePicture));
    EXPECT_EQ(Files(), QStringList{QString::fromLatin1(names[page])});
  }
  EXPECT_TRUE(dialogs().shown.empty());
}

TEST_F(PagePictures, LeavingAPageWritesItsPictureExceptTheSupportPage) {
  struct Step {
    int to;
    QStringList written;
  };
  const Step steps[] = {{1, {"summary.jpg"}},
                        {4, {"cache.jpg"}},
                        {2, {}},
                        {3, {"Featureset.jpg"}},
                        {0, {"ProDetail.jpg"}}};
  for (const Step& step : steps) {
    EnterFreshFolder();
    Pages().setCurrentIndex(step.to);
    EXPECT_EQ(Files(), step.written) << "to page " << step.to;
    EXPECT_EQ(Pages().currentIndex(), step.to);
  }
}

TEST_F(PagePictures, TheSamePageTwiceKeepsOnlyTheLaterPicture) {
  PlainScreen screen;
  services().screen = &screen;
  OpenOn(1000);
  Pages().setCurrentIndex(4);
  EnterFreshFolder();
  Click(Control(form(), control::kCapturePicture));
  screen.colour = Qt::blue;
  Click(Control(form(), control::kCapturePicture));
  ASSERT_EQ(Files(), QStringList{"Support.jpg"});
  QImage blue(361, 613, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  EXPECT_LT(MeanDifference(QImage("Support.jpg"), blue), 2.0);
}

// Both folders refuse the file whoever runs the test: one is gone, in the
// other the name is taken by a folder.
TEST_F(PagePictures, AFileThatCannotBeWrittenIsShownAndThePageChangesAnyway) {
  struct Case {
    const char* what;
    void (*prepare)(const QString& folder);
  };
  const Case cases[] = {
      {"folder gone", [](const QString& folder) { QDir(folder).removeRecursively(); }},
      {"name taken", [](const QString& folder) { QDir(folder).mkdir("summary.jpg"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pages().setCurrentIndex(2);
    Pages().setCurrentIndex(0);
    dialogs().shown.clear();
    EnterFreshFolder();
    c.prepare(QDir::currentPath());
    const QStringList before = Files();

    Pages().setCurrentIndex(1);
    EXPECT_EQ(dialogs().shown,
              std::vector<std::string>{"error: Cannot create file summary.jpg"});
    EXPECT_EQ(Pages().currentIndex(), 1);
    EXPECT_EQ(Files(), before);
  }
}

}  // namespace
