// Pictures of the pages as JPEG files: on a click on the capture picture and on leaving a page.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <string_view>

class QWidget;
class TScreenCapture;
class UserDialogs;

struct PagePicture {
  std::string_view page;       // the page's layout name
  std::string_view file_name;  // in the current directory, letter case as it stands
  bool on_leaving;             // also written when the user leaves the page
};

// The picture of a page; nullptr for a page that has none.
const PagePicture* PagePictureOf(std::string_view page);

// The captured rectangle: from the window's outer top-left corner, title
// bar and left border included, leaving out the rightmost 4 pixels.
QRect PagePictureRect(QPoint outer_corner);

// A screen that could not be read comes back all black; our window never is.
bool ShowsNothing(const QImage& picture);

// The window whose pages are pictured, the capture component that copies its screen, and the
// error display a failed picture goes to.
struct PagePictureTaker {
  QWidget& window;
  TScreenCapture& capture;
  UserDialogs& dialogs;
};

// Captures the window's rectangle from the screen and writes the page's file;
// throws "Cannot create file <name>" when it cannot be written.
void SavePagePicture(const PagePictureTaker& taker, const QWidget& page);

// A click on the capture picture: the page shown. A failure goes to the error display.
void Image1Click(const PagePictureTaker& taker);
// Before the page control leaves `page`, while it is still shown; the change always goes on.
void PageControl1Changing(const PagePictureTaker& taker, const QWidget& page);

// Hooks the window's capture picture and page control to the two handlers.
void ConnectPagePictures(const PagePictureTaker& taker);
