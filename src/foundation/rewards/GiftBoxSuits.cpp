/*
 * Splits the gift box's table entry into suit ids and filters them by the ownership rule. Both
 * lists are built afresh on each call, so a newly granted suit drops out of the missing ones.
 */
#include "foundation/rewards/GiftBoxSuits.h"

#include <charconv>
#include <string>
#include <string_view>

#include "foundation/rewards/BookSuits.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"

namespace foundation {

namespace {
constexpr const char* kKey = "skyfallgiftbox";
}

std::vector<int> GiftBoxSuits() {
  std::vector<int> ids;
  const GlobalJsonObject* entry = CommonData::Instance().GlobalTable.Find(kKey);
  if (!entry) return ids;
  std::string_view text = entry->param1;
  while (!text.empty()) {
    std::size_t cut = text.find('#');
    std::string_view piece = text.substr(0, cut);
    int id = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The whole piece must be a number: "12a" parses as 12 but stops before the "a", so it is
    // skipped. An empty piece, as in "5##7", is skipped too.
    if (error != std::errc() || end != piece.data() + piece.size())
      platform::Log::Warn(std::string("global \"") + kKey + "\": '" + std::string(piece) + "' is not a suit id");
    else
      ids.push_back(id);
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  return ids;
}

std::vector<int> MissingGiftBoxSuits() {
  std::vector<int> missing;
  for (int id : GiftBoxSuits())
    if (!IsBookSuitOwned(id)) missing.push_back(id);
  return missing;
}

}  // namespace foundation
