// The date in the user's short format, read from the environment's locale alone.
#include "platform/short_date.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets LC_ALL for one case and puts back what was there.
class LocaleVariable {
 public:
  explicit LocaleVariable(const char* value) {
    if (const char* old = std::getenv("LC_ALL")) old_ = old;
    setenv("LC_ALL", value, 1);
  }
  ~LocaleVariable() {
    if (old_) {
      setenv("LC_ALL", old_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }

 private:
  std::optional<std::string> old_;
};

bool Installed(const char* locale) {
  locale_t found = newlocale(LC_TIME_MASK, locale, static_cast<locale_t>(0));
  if (found == static_cast<locale_t>(0)) return false;
  freelocale(found);
  return true;
}

TEST(ShortDateText, CLocalesWriteDayMonthYearAndOthersTheirOwnForm) {
  std::tm day{};
  day.tm_year = 2026 - 1900;
  day.tm_mon = 11;
  day.tm_mday = 2;
  struct Case {
    const char* locale;
    const char* expected;
  };
  const Case cases[] = {
      {"C", "2 Dec 2026"},
      {"POSIX", "2 Dec 2026"},
      {"C.UTF-8", "2 Dec 2026"},
      {"xx_NOWHERE.UTF-8", "2 Dec 2026"},  // not installed
      {"de_DE.UTF-8", "02.12.2026"},
  };
  for (const Case& c : cases) {
    if (std::string(c.locale).starts_with("de") && !Installed(c.locale)) continue;
    LocaleVariable use(c.locale);
    EXPECT_EQ(ShortDateText(day), c.expected) << c.locale;
  }
}

}  // namespace
