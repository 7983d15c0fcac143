// The shared pieces of the kernel's text files: where a field, a key and a number end.
#include "platform/text_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextFields, LinesFieldsAndKeys) {
  std::vector<std::string> lines;
  ForEachLine("a\r\n\nb\nstop\nnever", [&](std::string_view line) {
    lines.emplace_back(line);
    return line == "stop";
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"a\r", "", "b", "stop"}));

  std::string_view line = " \tcpu0  12\t7 ";
  std::vector<std::string> fields;
  for (std::string_view f = NextField(line); !f.empty(); f = NextField(line)) fields.emplace_back(f);
  EXPECT_EQ(fields, (std::vector<std::string>{"cpu0", "12", "7"}));

  const std::optional<KeyValue> pair = SplitKeyValue("cpu MHz\t\t: 2096.029\r");
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->key, "cpu MHz");
  EXPECT_EQ(pair->value, "2096.029");
  EXPECT_FALSE(SplitKeyValue("no colon"));
  EXPECT_EQ(TrimBlanks(" \t\r\n"), "");
}

TEST(TextFields, DigitsOnlyAndWithinTheirCount) {
  const struct {
    const char* text;
    size_t max_digits;
    std::optional<uint64_t> value;
  } cases[] = {
      {"0", 19, 0u},
      {"9999999999999999999", 19, 9999999999999999999u},
      {"10000000000000000000", 19, std::nullopt},  // 20 digits
      {"1234567890", 9, std::nullopt},
      {"", 19, std::nullopt},
      {" 1", 19, std::nullopt},
      {"-1", 19, std::nullopt},
      {"1 kB", 19, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDigits(c.text, c.max_digits), c.value) << c.text;
}

}  // namespace
