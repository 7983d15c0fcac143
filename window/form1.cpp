// TForm1: the main window, its five pages and the strip below them.
#include "window/form1.h"

#include <QDate>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QShortcut>
#include <QTabWidget>

#include "components/game_info.h"
#include "components/screen_capture.h"
#include "form/activation.h"
#include "form/main_form.h"
#include "window/accessible_names.h"
#include "window/controls.h"
#include "window/fonts.h"
#include "window/form_widgets.h"
#include "window/outer_size.h"
#include "window/page_pictures.h"
#include "window/pages.h"
#include "window/pictures.h"
#include "window/support_report.h"
#include "window/update_check.h"
#include "window/window_palette.h"

namespace {

// Outer size and place, frame included.
constexpr QPoint kWindowPlace{357, 108};
constexpr QSize kWindowSize{365, 613};
constexpr QRect kPageControl{0, 0, 353, 553};

// System menu and minimise box, no maximise box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// The date alone, in the locale's short format; set as a QString because a
// locale's digits or separators need not be Latin-1.
void ShowToday(QWidget& form) {
  auto* label = qobject_cast<QLabel*>(&Control(form, "Label185"));
  if (label) label->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, kWindowFlags), state_(MainFormState()) {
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
  widgets_ = BuildWidgets(*this, state_, pages);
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

  DecoratePages(*this);
  ShowState();
  WireSupportReport(*this);
  WireUpdateCheck(*this);
  game_info_ = new TGameInfo(this);
  screen_capture_ = new TScreenCapture(this);
  ConnectPagePictures(*this);
  NameControlsForScreenReaders(*this);
}

void TForm1::FormActivate() {
  filled_ = true;
  RunActivationSequence(state_);
  BuildNumber = state_.BuildNumber;
  ShowState();
  ShowToday(*this);
}

void TForm1::ShowState() {
  ShowFormState(state_, widgets_);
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
