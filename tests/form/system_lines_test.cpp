// The memory and operating-system lines at the foot of the Summary page.
#include "form/control_names.h"
#include "form/system_lines.h"

#include <gtest/gtest.h>

#include <span>

namespace {

TEST(MemoryLineText, DividesBy1024417) {
  struct Case {
    uint64_t bytes;
    std::string expected;
  };
  const Case cases[] = {
      {536870912, "524 mb"},
      {268435456, "262 mb"},
      {1073741824, "1048 mb"},
      {1024416, "0 mb"},
      {1024417, "1 mb"},
      // Byte counts that a 32-bit count would have wrapped.
      {4294967296, "4192 mb"},
      {17179869184, "16770 mb"},
  };
  for (const Case& c : cases) EXPECT_EQ(MemoryLineText(c.bytes), c.expected) << c.bytes;
}

class SystemLinesTest : public ::testing::Test {
 protected:
  SystemLinesTest() {
    for (std::string_view name : {control::kTotalMemory, control::kFreeMemory, control::kOperatingSystemLine}) {
      const LayoutRow label{ControlKind::Label, name, "", 0, 0, 10, 10, name, look::kPlain};
      form_.AddRows("", std::span(&label, 1));
    }
  }
  FormState form_{"Form"};
};

// The neutral reading, a recorded machine's, blanks the lines the layout fills with names.
TEST_F(SystemLinesTest, LinesShowTheReadingAndNothingWithoutOne) {
  SystemReading reading{MemoryFigures{8589934592, 536870912, 0, 0}, "Linux", "6.1.0-18-amd64",
                        "Debian GNU/Linux 12 (bookworm)", "13 Dec 2026"};
  ShowSystemLines(form_, reading);
  EXPECT_EQ(Caption(form_, control::kTotalMemory), "8385 mb");
  EXPECT_EQ(Caption(form_, control::kFreeMemory), "524 mb");
  EXPECT_EQ(Caption(form_, control::kOperatingSystemLine), "Debian GNU/Linux 12 (bookworm) Build 6.1.0-18-amd64");

  ShowSystemLines(form_, SystemReading{});
  for (std::string_view name : {control::kTotalMemory, control::kFreeMemory, control::kOperatingSystemLine}) {
    EXPECT_EQ(Caption(form_, name), "") << name;
  }
}

TEST(OperatingSystemLine, OnlyForTheExactPlatform) {
  struct Case {
    std::string platform;
    std::string product;
    std::string release;
    std::string expected;
  };
  const Case cases[] = {
      {"Linux", "", "6.1.0", " Build 6.1.0"},
      {"Linux", "", "", " Build "},
      {"linux", "Debian", "6.1.0", ""},
      {"", "Debian", "6.1.0", ""},
  };
  for (const Case& c : cases) {
    const SystemReading reading{std::nullopt, c.platform, c.release, c.product, ""};
    EXPECT_EQ(OperatingSystemLine(reading), c.expected) << c.platform;
  }
}

}  // namespace
