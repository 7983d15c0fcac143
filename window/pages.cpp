// The pictures of the Summary page and the strip, the privacy link's look, the exit picture.
#include "window/pages.h"

#include <QLabel>
#include <cstdlib>

#include "form/control_names.h"
#include "window/controls.h"
#include "window/image.h"
#include "window/pictures.h"

namespace {

constexpr QRgb kScrollBarGrey = 0xD4D0C8;  // the classic desktop's scroll-bar colour

void DecorateStrip(QWidget& form) {
  auto* capture = qobject_cast<TImage*>(&Control(form, control::kCapturePicture));
  auto* exit = qobject_cast<TImage*>(&Control(form, control::kExitPicture));
  capture->setPixmap(MonitorIcon());
  exit->setPixmap(ExitDoorIcon());
  capture->SetKeyboardUsable();
  exit->SetKeyboardUsable();
  capture->setAccessibleName(QStringLiteral("Screen capture"));
  exit->setAccessibleName(QStringLiteral("Exit program"));
  // Ends the process on the spot: the window's close handling must not run.
  QObject::connect(exit, &TImage::clicked, [] { std::_Exit(EXIT_SUCCESS); });
}

}  // namespace

// A link: aqua (the state's colour) on the scroll-bar colour, with the hand cursor.
void DecoratePrivacyLink(QWidget& form) {
  QWidget& link = Control(form, control::kPrivacyLink);
  QPalette palette = link.palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(kScrollBarGrey));
  link.setPalette(palette);
  link.setAutoFillBackground(true);
  link.setCursor(Qt::PointingHandCursor);
}

void DecorateSummaryAndStrip(QWidget& window) {
  qobject_cast<QLabel*>(&Control(window, control::kSummaryBackground))->setPixmap(SummaryBackground());
  DecorateStrip(window);
}
