// The window's questions to the user: message boxes, the error display and the save dialog, behind
// one seam.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <optional>

class QWidget;

// What a save dialog is opened with.
struct SaveDialogRequest {
  QString title;
  QString proposed_name;
  bool confirm_overwrite = true;
};

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // A plain message box with the information icon and an OK button.
  virtual void Information(QWidget* parent, const QString& text) = 0;
  // A Yes/No confirmation; true when the answer is Yes.
  virtual bool Confirm(QWidget* parent, const QString& text) = 0;
  // The window system's error display: the error's text and an OK button.
  virtual void Error(QWidget* parent, const QString& text) = 0;
  // The chosen file's full path, or nothing when the user cancels.
  virtual std::optional<QString> SaveFileName(QWidget* parent,
                                              const SaveDialogRequest& request) = 0;
};

// The real message boxes and file dialog.
class QtUserDialogs final : public UserDialogs {
 public:
  void Information(QWidget* parent, const QString& text) override;
  bool Confirm(QWidget* parent, const QString& text) override;
  void Error(QWidget* parent, const QString& text) override;
  std::optional<QString> SaveFileName(QWidget* parent, const SaveDialogRequest& request) override;
};

// Runs one user action. An error ends the action and its text goes to the
// error display of `dialogs`, as the window system does for an event handler that fails.
void RunUserAction(QWidget* parent, UserDialogs& dialogs, const std::function<void()>& action);
