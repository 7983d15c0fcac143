// TForm1: the main window, its five pages and the strip below them.
#include "ui/form1.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>
#include <array>
#include <string_view>

#include "components/game_info.h"
#include "components/screen_capture.h"
#include "ui/accessible_names.h"
#include "ui/activation.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/outer_size.h"
#include "ui/page_pictures.h"
#include "ui/pages.h"
#include "ui/pictures.h"
#include "ui/update_check.h"
#include "ui/window_palette.h"

namespace {

// Outer size and place, frame included.
constexpr QPoint kWindowPlace{357, 108};
constexpr QSize kWindowSize{365, 613};
constexpr QRect kPageControl{0, 0, 353, 553};

// System menu and minimise box, no maximise box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

struct PageRow {
  std::string_view name;
  std::string_view caption;
  void (*build)(QWidget& page);
};

// clang-format off
constexpr std::array<PageRow, 5> kPages{{
    {"TabSheet1", "Summary",          BuildSummaryPage},
    {"TabSheet2", "Cache",            BuildCachePage},
    {"TabSheet3", "Featureset",       BuildFeaturesetPage},
    {"TabSheet4", "Processor detail", BuildDetailPage},
    {"TabSheet6", "Support",          BuildSupportPage},
}};
// clang-format on

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, kWindowFlags) {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Halvane version 2"));
  setWindowIcon(MonitorIcon());
  setFont(WindowFont());
  // The window's own colours, whatever the desktop theme.
  setPalette(WindowPalette());
  setFixedSize(kWindowSize);
  move(kWindowPlace);
  KeepOuterSize(*this, kWindowSize);

  auto* pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("PageControl1"));
  pages->setGeometry(kPageControl);
  for (const PageRow& row : kPages) {
    auto* page = new QWidget;
    page->setObjectName(Latin1(row.name));
    TagKind(*page, ControlKind::Page);
    pages->addTab(page, Latin1(row.caption));
    row.build(*page);
  }
  pages->setCurrentIndex(0);
  // Ctrl+PageDown and Ctrl+PageUp turn the pages as Ctrl+Tab and
  // Ctrl+Shift+Tab do, round the end, through the same page change.
  for (const auto& [keys, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                   std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, pages, [pages, step = step] {
      pages->setCurrentIndex((pages->currentIndex() + step + pages->count()) % pages->count());
    });
  }

  BuildStrip(*this);
  WireUpdateCheck(*this);
  game_info_ = new TGameInfo(this);
  screen_capture_ = new TScreenCapture(this);
  ConnectPagePictures(*this);
  NameControlsForScreenReaders(*this);
}

void TForm1::FormActivate() {
  filled_ = true;
  RunActivationSequence(*this);
}

// A compositor may map the window without ever giving it focus (Wayland
// compositors need not activate a new window), so a window shown unfilled
// fills itself then, before its first paint.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate ||
      (event->type() == QEvent::Show && !filled_)) {
    FormActivate();
  }
  return QWidget::event(event);
}
