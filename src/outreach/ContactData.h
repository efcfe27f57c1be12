#pragma once
// The contact window's data: the entries of "commune" and the texts of the
// contact language files. Both are JSON lines between a first and a last
// line that are not read; a line that is not a valid record is logged with
// its file and line and left out.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale/Locale.h"

namespace outreach {

struct ContactData {
  int line = 0;      // the record's line number, the first data line being 1
  int locaGame = 0;  // 0: every game, else only the game of that GameName
  std::string icon;
  std::string socialname;
  std::string linkName;
  bool formLink = false;  // true: opens arriveLink; false: copies linkName
  std::string arriveLink;
  int country = 2;  // 1 simplified Chinese, 3 traditional Chinese, 2 every other language
};

// The builds that share the contact data.
enum class GameName : int { common = 0, quilletlife = 1, quilletgirl = 2, quilletdoll = 3 };

struct ContactLanguage {
  const char* file;  // the language file's table name
  int country;
};
// Simplified or generic Chinese, traditional Chinese, anything else.
ContactLanguage ContactLanguageFor(platform::SystemLanguage language);

std::vector<ContactData> ParseContactData(std::string_view text, std::string_view file);
std::map<int, std::string> ParseContactTexts(std::string_view text, std::string_view file);

// The entries shown in that game and country, in line order: other games'
// entries and link entries without an address are left out.
std::vector<ContactData> ShownEntries(const std::vector<ContactData>& all, GameName game, int country);

}  // namespace outreach
