#pragma once
// Checks that every id a record or a global parameter refers to resolves:
// categories, book entries, dress and room items, language texts, and the
// sprites the game will ask for by id (pictures, thumbnails, "light" and
// "line" overlays, animation frames, room pictures, book covers).
#include "pipeline/ContentSources.h"
#include "pipeline/ContentTables.h"
#include "pipeline/Diagnostics.h"
#include "pipeline/GlobalKeys.h"

namespace pipeline {

class ReferenceCheck {
 public:
  ReferenceCheck(const ContentSources& sources, const ContentTables& tables, const GlobalKeys& globals,
                 Diagnostics& out)
      : sources_(sources), tables_(tables), globals_(globals), out_(out) {}

  void Run();
  // A language text id must exist in every language table.
  void LanguageId(const std::string& file, int line, long long id, const std::string& what);

 private:
  void DressItems();
  void DressCategories();
  void RoomCategories();
  void RoomItems();
  void Suits();
  void Books();
  void ItemLists();
  void LanguageFields();
  void Wheel();
  void Globals();

  void Picture(const std::string& file, int line, const std::string& what, const std::string& name);
  void Sprite(const std::string& file, int line, const std::string& what, const std::string& sheet,
              const std::string& sprite);
  // `id` must be a record of `table`; returns it, or null after reporting.
  const nlohmann::json* Entry(const std::string& file, int line, const std::string& what, const std::string& table,
                              long long id);
  void BookSuit(const std::string& file, int line, const std::string& what, long long id);
  // A suit a reward list grants: it goes to "ShopADSSuit", which owns only
  // advert suits, so a sign-in, task or wish suit would never show owned.
  void AdvertSuit(const std::string& file, int line, const std::string& what, long long id);

  const ContentSources& sources_;
  const ContentTables& tables_;
  const GlobalKeys& globals_;
  Diagnostics& out_;
};

}  // namespace pipeline
