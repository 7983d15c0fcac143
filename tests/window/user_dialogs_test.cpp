// A user action that fails shows its error's text and goes no further.
#include "window/user_dialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/recording_dialogs.h"

TEST(UserAction, FailureEndsTheActionAndShowsItsText) {
  ScopedRecordingDialogs record;
  bool went_on = false;
  RunUserAction(nullptr, [&] {
    throw std::runtime_error("Cannot create file summary.jpg");
    went_on = true;
  });
  RunUserAction(nullptr, [] {});
  EXPECT_FALSE(went_on);
  EXPECT_EQ(record.dialogs.shown,
            std::vector<std::string>{"error: Cannot create file summary.jpg"});
}
