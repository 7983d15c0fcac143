// Writing a date in the user's short format.
#include "platform/short_date.h"

#include <locale.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/system_facts.h"

namespace {

constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string_view TimeLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

bool IsCLocale(std::string_view name) {
  return name == "C" || name == "POSIX" || name.starts_with("C.");
}

std::string CForm(const std::tm& day) {
  const int month = day.tm_mon >= 0 && day.tm_mon < 12 ? day.tm_mon : 0;
  return std::to_string(day.tm_mday) + " " + kMonths[static_cast<size_t>(month)] + " " +
         std::to_string(day.tm_year + 1900);
}

}  // namespace

std::string ShortDateText(const std::tm& day) {
  const std::string_view name = TimeLocaleName();
  if (IsCLocale(name)) return CForm(day);
  // Only the time category is taken, and only here: number formatting stays the C locale's.
  locale_t locale = newlocale(LC_TIME_MASK, std::string(name).c_str(), static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return CForm(day);
  std::array<char, 64> text{};
  const size_t length = strftime_l(text.data(), text.size(), "%x", &day, locale);
  freelocale(locale);
  return length == 0 ? CForm(day) : FromSystemText(std::string_view(text.data(), length));
}

std::string TodayShortDate() {
  const std::time_t now = std::time(nullptr);
  std::tm day{};
  localtime_r(&now, &day);
  return ShortDateText(day);
}
