/*
 * Fills language texts, sets labels and reads values of the global table for the screens. Missing
 * or malformed table data is logged and answered with a shorter list or the fallback, so callers
 * need no error path of their own.
 */
#include "wheelwish/Captions.h"

#include <charconv>
#include <exception>

#include "foundation/localization/LanguageManager.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace wheelwish {

namespace {

void Replace(std::string& text, std::string_view marker, std::string_view value) {
  // The search goes on behind the inserted value; a value containing the marker would otherwise be
  // replaced without end.
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
    text.replace(at, marker.size(), value);
}

}  // namespace

std::string FormatText(int id, std::string_view arg0, std::string_view arg1) {
  std::string text = foundation::LanguageManager::Instance().Text(id);
  // The second pass also sees what the first one inserted, so a "{1}" inside arg0 is replaced too.
  // When arg1 is left out, "{1}" is removed.
  Replace(text, "{0}", arg0);
  Replace(text, "{1}", arg1);
  return text;
}

void SetText(platform::Node* node, std::string text) {
  if (!node) return;
  if (auto* label = node->Get<platform::ui::Text>()) label->SetText(std::move(text));
}

std::vector<int> GlobalIdList(std::string_view key) {
  std::vector<int> ids;
  const foundation::GlobalJsonObject* entry = foundation::CommonData::Instance().GlobalTable.Find(std::string(key));
  if (!entry) {
    platform::Log::Error("global: no entry " + std::string(key));
    return ids;
  }
  std::string_view rest = entry->param1;
  while (!rest.empty()) {
    const std::size_t hash = rest.find('#');
    const std::string_view piece = rest.substr(0, hash);
    int id = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The number must fill the whole piece: "12x" and values too large for int are logged. In
    // "12##7" the empty piece is skipped silently, giving 12 and 7.
    if (error == std::errc() && end == piece.data() + piece.size())
      ids.push_back(id);
    else if (!piece.empty())
      platform::Log::Error("global " + std::string(key) + ": \"" + std::string(piece) + "\" is not an id");
    rest = hash == std::string_view::npos ? std::string_view{} : rest.substr(hash + 1);
  }
  return ids;
}

// The table lookup reports trouble by throwing; catching it here keeps a bad entry from stopping
// the screen.
int GlobalIntOr(std::string_view key, int fallback) {
  try {
    return foundation::CommonData::Instance().GlobalInt(key);
  } catch (const std::exception& error) {
    platform::Log::Error(std::string(error.what()) + "; " + std::to_string(fallback) + " is used");
    return fallback;
  }
}

}  // namespace wheelwish
