// Qt widgets by control name: what the window's own code and its tests read and change on them.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "form/control_kind.h"

// Every named control of a window carries its kind in the dynamic property "halvaneKind".
void TagKind(QWidget& control, ControlKind kind);
ControlKind KindOf(const QWidget& control);

// The program's 8-bit texts are Latin-1; a caption ends at its first NUL.
QString ToQString(const std::string& latin1);
std::string ToLatin1(const QString& text);

// The named descendant of `form`; throws std::logic_error when there is none.
QWidget& Control(QWidget& form, std::string_view name);
// The same, or null while there is none (a page the window has not made yet).
QWidget* FindControl(QWidget& form, std::string_view name);

// One control's caption (label, panel, group box, check box, button, page or edit), a
// memo's text, and its font colour.
void ApplyCaption(QWidget& control, const QString& text);
void ApplyMemoText(QWidget& control, const QString& text);
// Font colour in the active and inactive palette groups only, so that a
// disabled control is still drawn greyed. The window draws it darkened as far
// as it must to stay readable on the pages (ReadableOnPages); FontColor gives
// back the colour that was set.
void ApplyFontColor(QWidget& control, QColor color);

// Reading them back by name on `form`; the window writes them through its state.
std::string Caption(QWidget& form, std::string_view name);
std::vector<std::string> MemoLines(QWidget& form, std::string_view name);
QColor FontColor(QWidget& form, std::string_view name);
