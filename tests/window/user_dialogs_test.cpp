// A user action that fails shows its error's text and goes no further.
#include "window/user_dialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/recording_dialogs.h"

TEST(UserAction, FailureEndsTheActionAndShowsItsText) {
  RecordingDialogs dialogs;
  bool went_on = false;
  RunUserAction(nullptr, dialogs, [&] {
    throw std::runtime_error("Cannot create file summary.jpg");
    went_on = true;
  });
  RunUserAction(nullptr, dialogs, [] {});
  EXPECT_FALSE(went_on);
  EXPECT_EQ(dialogs.shown,
            std::vector<std::string>{"error: Cannot create file summary.jpg"});
}
