// The version file's first line: which texts are build numbers, and what the error quotes
// otherwise.
#include "window/version_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NumberCase {
  std::string contents;
  int build;
};

TEST(VersionLine, FirstLineIsTheBuildNumber) {
  const NumberCase cases[] = {
      {"108", 108},
      {"0107", 107},
      {"109\n110\n", 109},
      {"109\r\nabc", 109},
      {"109\rabc", 109},
      {"+110", 110},
      {"-1", -1},
      {"2147483647", 2147483647},
      {"109\n" + std::string(100'000, 'x'), 109},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(VersionFileBuild(c.contents), c.build) << c.contents;
}

struct BadCase {
  std::string contents;
  std::string message;
};

TEST(VersionLine, AnythingElseIsAConversionErrorQuotingTheLine) {
  const std::string tail = " is not a valid integer value";
  const BadCase cases[] = {
      {"", "''" + tail},
      {"\nabc", "''" + tail},
      {"abc", "'abc'" + tail},
      {" 109", "' 109'" + tail},
      {"109 ", "'109 '" + tail},
      {"1e3", "'1e3'" + tail},
      {"0x6D", "'0x6D'" + tail},
      {"+-5", "'+-5'" + tail},
      {"2147483648", "'2147483648'" + tail},
      {"<html><body>Not Found</body></html>\n", "'<html><body>Not Found</body></html>'" + tail},
      // Latin-1 shown as UTF-8; control bytes, a NUL among them, stay visible.
      {std::string("1\0"
                   "2\x01\xB5\xFF",
                   6),
       "'1\uFFFD2\uFFFD\u00B5\u00FF'" + tail},
      {std::string(1'000'000, 'x'), "'" + std::string(kQuotedLineLimit, 'x') + "'" + tail},
  };
  for (const BadCase& c : cases) {
    try {
      VersionFileBuild(c.contents);
      ADD_FAILURE() << "no error for " << c.contents.substr(0, 40);
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
