// Pictures of the pages as JPEG files: on a click on the capture picture and on leaving a page.
#include "window/page_pictures.h"

#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <array>

#include "components/screen_capture.h"
#include "form/control_names.h"
#include "window/controls.h"
#include "window/drawn_frame.h"
#include "window/frame_corner.h"
#include "window/image.h"
#include "window/user_dialogs.h"

namespace {

constexpr QSize kPictureSize{361, 613};

// clang-format off
constexpr std::array<PagePicture, 5> kPictures{{
    {control::kSummaryPage, "summary.jpg",    true},
    {control::kCachePage, "cache.jpg",      true},
    {control::kFeaturesetPage, "Featureset.jpg", true},
    {control::kDetailPage, "ProDetail.jpg",  true},
    {control::kSupportPage, "Support.jpg",    false},
}};
// clang-format on

QTabWidget& PageControl(QWidget& window) {
  return static_cast<QTabWidget&>(Control(window, control::kPageTabs));
}

// Where the screen cannot be read (a Wayland session refuses clients the
// screen), the window draws itself into the same rectangle, at the screen's
// device pixel ratio: its widgets at their place inside the frame, and the
// frame too where the toolkit draws it (Wayland's client-side title bar);
// a frame that only a window manager draws stays the window colour.
QImage DrawnWindow(QWidget& form, const QRect& area) {
  const qreal ratio = form.devicePixelRatioF();
  QImage picture(DeviceSize(area.size(), ratio), QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(form.palette().color(QPalette::Window));
  const QRect outer = form.frameGeometry();
  const QRect client = form.geometry();
  const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                       outer.right() - client.right(), outer.bottom() - client.bottom());
  const QPoint corner = outer.topLeft() - area.topLeft();
  if (ToolkitDrawsTheFrame(form, frame)) {
    QPainter painter(&picture);
    painter.translate(corner);
    DrawToolkitFrame(painter, form, frame);
  }
  form.render(&picture, corner + QPoint(frame.left(), frame.top()));
  return picture;
}

}  // namespace

const PagePicture* PagePictureOf(std::string_view page) {
  auto found = std::find_if(kPictures.begin(), kPictures.end(),
                            [page](const PagePicture& p) { return p.page == page; });
  return found == kPictures.end() ? nullptr : &*found;
}

QRect PagePictureRect(QPoint outer_corner) {
  return {outer_corner, kPictureSize};
}

bool ShowsNothing(const QImage& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if ((picture.pixel(x, y) & 0xFFFFFF) != 0) return false;
    }
  }
  return true;
}

void SavePagePicture(const PagePictureTaker& taker, const QWidget& page) {
  const PagePicture* picture = PagePictureOf(page.objectName().toStdString());
  if (!picture) return;
  QWidget& form = taker.window;
  TScreenCapture& capture = taker.capture;
  const QRect area = PagePictureRect(form.frameGeometry().topLeft());
  // The frame's logical corner is rounded; the picture starts at its true
  // corner, which at a scale of 2 may lie between two logical pixels.
  const qreal ratio = capture.Screen().DevicePixelRatio(area);
  const CoveringGrab grab =
      GrabCovering(QRect(FrameCornerInDevicePixels(form), DeviceSize(area.size(), ratio)), ratio);
  capture.JPeg = true;
  capture.CaptureScreen(grab.logical.left(), grab.logical.left() + grab.logical.width(),
                        grab.logical.top(), grab.logical.top() + grab.logical.height(), false);
  TJPEGImage& shot = *capture.Shot2();
  if (ShowsNothing(shot.Bitmap())) {
    shot.Assign(DrawnWindow(form, area));
  } else if (shot.Bitmap().rect() != grab.inside) {
    shot.Assign(shot.Bitmap().copy(grab.inside));
  }
  shot.SaveToFile(QString::fromLatin1(picture->file_name.data(),
                                      static_cast<qsizetype>(picture->file_name.size())));
}

void Image1Click(const PagePictureTaker& taker) {
  RunUserAction(&taker.window, taker.dialogs, [&taker] {
    if (QWidget* page = PageControl(taker.window).currentWidget()) SavePagePicture(taker, *page);
  });
}

void PageControl1Changing(const PagePictureTaker& taker, const QWidget& page) {
  const PagePicture* picture = PagePictureOf(page.objectName().toStdString());
  if (!picture || !picture->on_leaving) return;
  RunUserAction(&taker.window, taker.dialogs, [&taker, &page] { SavePagePicture(taker, page); });
}

void ConnectPagePictures(const PagePictureTaker& taker) {
  QWidget& form = taker.window;
  auto* capture = qobject_cast<TImage*>(&Control(form, control::kCapturePicture));
  QObject::connect(capture, &TImage::clicked, &form, [taker] { Image1Click(taker); });

  // Qt tells of a page change only once it is made. Nothing is painted
  // before control returns to the event loop, so the page being left is put
  // back for the moment of its picture, unseen, and then the change is made
  // again.
  QTabWidget& pages = PageControl(form);
  auto shown = QPointer<QWidget>(pages.currentWidget());
  QObject::connect(&pages, &QTabWidget::currentChanged, &form,
                   [taker, &pages, shown](int index) mutable {
                     QWidget* left = shown;
                     shown = pages.widget(index);
                     if (!left || left == shown) return;
                     const QSignalBlocker quiet(pages);
                     pages.setCurrentWidget(left);
                     PageControl1Changing(taker, *left);
                     pages.setCurrentIndex(index);
                   });
}
