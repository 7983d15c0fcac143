// Today's date in the user's short date format, without a toolkit's locale data.
#pragma once

#include <ctime>
#include <string>

// The C and POSIX locales write "12 Dec 2026"; any other installed locale its own short
// date format (strftime's %x), and a locale that is not installed the C form. The locale is
// the one LC_ALL, LC_TIME or LANG names, in that order. Latin-1, as the window's texts are.
std::string ShortDateText(const std::tm& day);
std::string TodayShortDate();
