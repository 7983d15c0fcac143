// The real message boxes and save dialog, and the boundary where a failed user action is shown.
#include "window/user_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

void QtUserDialogs::Information(QWidget* parent, const QString& text) {
  QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
}

bool QtUserDialogs::Confirm(QWidget* parent, const QString& text) {
  return QMessageBox::question(parent, QApplication::applicationDisplayName(), text,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtUserDialogs::Error(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
}

std::optional<QString> QtUserDialogs::SaveFileName(QWidget* parent,
                                                   const SaveDialogRequest& request) {
  QFileDialog dialog(parent, request.title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.selectFile(request.proposed_name);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirm_overwrite);
  dialog.setSizeGripEnabled(true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

void RunUserAction(QWidget* parent, UserDialogs& dialogs, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    dialogs.Error(parent, QString::fromLocal8Bit(error.what()));
  }
}
