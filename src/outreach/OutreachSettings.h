#pragma once
// The outreach part of "services.json" (the group "outreach"; every field
// optional, empty texts request nothing):
//   {"accountType": 1, "packageId": "com.studio.game", "gameName": 0,
//    "iconList": {"kids", "pomi", "zanta", "hevrin"},
//    "webGames": {"host": "https://games.example", "makeUpSlug", "avatarSlug"}}
// A damaged group is logged and the defaults are used.
#include <string>
#include <string_view>

namespace outreach {

struct OutreachSettings {
  int accountType = 0;
  std::string packageId;
  int gameName = 0;
  std::string urlKids, urlPomi, urlZanta, urlHevrin;
  std::string webGamesHost, makeUpSlug, avatarSlug;

  static OutreachSettings Load(const std::string& servicesFile);
  static bool Parse(std::string_view json, OutreachSettings& out, std::string& error);
};

}  // namespace outreach
