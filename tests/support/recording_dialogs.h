// A stand-in for the message boxes and the save dialog: records what was asked, answers from a
// script.
#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "window/user_dialogs.h"

class RecordingDialogs final : public UserDialogs {
 public:
  // Every message shown, in order, each as "information: ...", "confirm: ...",
  // "error: ..." or "save: <title> | <proposed name>".
  std::vector<std::string> shown;
  // Answers to the confirmations and save dialogs (the path chosen), used up in order; an empty
  // queue answers No and Cancel.
  std::deque<bool> confirm_answers;
  std::deque<QString> save_answers;

  void Information(QWidget*, const QString& text) override { Record("information", text); }
  bool Confirm(QWidget*, const QString& text) override {
    Record("confirm", text);
    if (confirm_answers.empty()) return false;
    const bool answer = confirm_answers.front();
    confirm_answers.pop_front();
    return answer;
  }
  void Error(QWidget*, const QString& text) override { Record("error", text); }
  std::optional<QString> SaveFileName(QWidget*, const SaveDialogRequest& request) override {
    Record("save", request.title + " | " + request.proposed_name);
    if (save_answers.empty()) return std::nullopt;
    QString path = save_answers.front();
    save_answers.pop_front();
    return path;
  }

 private:
  void Record(const char* kind, const QString& text) {
    shown.push_back(std::string(kind) + ": " + text.toStdString());
  }
};
