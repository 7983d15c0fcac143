// What a screen reader hears: accessible names and roles for the main window's controls.
#pragma once

class QWidget;
class TForm1;

// Installs (once) the accessibility factory that gives the main window the
// frame role, its labels the names below, the pictures a button's role and
// the tabs their selected state. Before any control is made: Qt asks for a
// control's interface as soon as its state changes, and keeps the first.
void InstallAccessibleInterfaces();

// Names the value controls by their captions and the memos and edit fields
// by theirs: those the window has made so far; run again when it makes more.
void NameControlsForScreenReaders(TForm1& form);

// A flag label's state as a screen reader says it: "sse2: supported".
void MarkFlagSupport(QWidget& label, bool supported);
