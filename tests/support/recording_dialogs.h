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
  // Answers to the confirmations and save dialogs, used up in order; an empty
  // queue answers No and Cancel.
  std::deque<bool> confirm_answers;
  std::deque<std::optional<QString>> save_answers;

  void Information(QWidget*, const QString& text) override { Record("information", text); }
  bool Confirm(QWidget*, const QString& text) override {
    Record("confirm", text);
    return Take(confirm_answers).value_or(false);
  }
  void Error(QWidget*, const QString& text) override { Record("error", text); }
  std::optional<QString> SaveFileName(QWidget*, const SaveDialogRequest& request) override {
    Record("save", request.title + " | " + request.proposed_name);
    return Take(save_answers).value_or(std::nullopt);
  }

 private:
  void Record(const char* kind, const QString& text) {
    shown.push_back(std::string(kind) + ": " + text.toStdString());
  }
  // GCC 12 at -O2 takes the QString moved out of an engaged optional<QString> for one that may be
  // uninitialised (a known false positive of -Wmaybe-uninitialized); nothing else here is hushed.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
  template <typename T>
  static std::optional<T> Take(std::deque<T>& answers) {
    if (answers.empty()) return std::nullopt;
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
#pragma GCC diagnostic pop
};

// Installs a fresh RecordingDialogs for the lifetime of a test.
class ScopedRecordingDialogs {
 public:
  RecordingDialogs dialogs;
  ScopedUserDialogs guard{dialogs};
};
