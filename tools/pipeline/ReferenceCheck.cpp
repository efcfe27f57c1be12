/*
 * Follows ids and picture names from the content tables and global parameters to what they name,
 * and reports those that lead nowhere. Run calls one method per table or group of tables; a table
 * that is not loaded is passed over quietly. The methods share small helpers: Entry resolves a
 * record, Picture and Sprite look for art, LanguageId looks through the language tables. Nothing
 * is stored between the methods; findings go to the shared diagnostics with file and line, and one
 * bad record does not stop the rest.
 */
#include "pipeline/ReferenceCheck.h"

#include <string>
#include <string_view>
#include <vector>

namespace pipeline {
namespace {

constexpr long long kBody = 1, kFrontHair = 2, kBackHair = 3;  // BigEquipType
constexpr long long kRoomBody = 1, kRoomBg = 2, kRoomWord = 5;  // RoomMoveType
constexpr long long kSuit = 0, kRoom = 2;                      // SuitType
constexpr long long kWheelSegments = 8, kWheelRareKey = 7, kRareSegment = 3;  // "draw", TurnType Rare
constexpr long long kMaxFrames = 1000;  // far beyond any animation; stops a typo flooding the report

std::string Id(long long id) { return std::to_string(id); }

// The game's rule: "<id>_<language table without 'language_'>".
std::string WordPictureName(long long id, const std::string& table) {
  // Id 12 with table "language_en" gives "12_en"; a table name without the prefix is used whole.
  constexpr std::string_view kPrefix = "language_";
  return Id(id) + "_" + (table.starts_with(kPrefix) ? table.substr(kPrefix.size()) : table);
}

// Exactly six hex digits in either case, without a leading "#": "ffCC00" passes, "#fc0" does not.
bool IsHexColour(const std::string& s) {
  return s.size() == 6 && s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

}  // namespace

// The checks do not depend on one another's results, so their order only sets the order in which
// problems are added.
void ReferenceCheck::Run() {
  DressCategories();
  DressItems();
  RoomCategories();
  RoomItems();
  Suits();
  Books();
  ItemLists();
  LanguageFields();
  Wheel();
  Globals();
}

void ReferenceCheck::Picture(const std::string& file, int line, const std::string& what, const std::string& name) {
  if (!sources_.HasPicture(name))
    out_.Add(file, line, what + ": no picture '" + name + "' (art/item/" + name + ".svg)");
}

void ReferenceCheck::Sprite(const std::string& file, int line, const std::string& what, const std::string& sheet,
                            const std::string& sprite) {
  // A missing sheet hides the sprite check, so a reference gives one message and not two.
  if (!sources_.sheets.count(sheet))
    out_.Add(file, line, what + ": no sheet '" + sheet + "' (art/thumb/" + sheet + "/)");
  else if (!sources_.HasSprite(sheet, sprite))
    out_.Add(file, line, what + ": no sprite '" + sprite + "' in sheet '" + sheet + "' (art/thumb/" + sheet + "/" +
                             sprite + ".svg or its thumbnailsOf)");
}

const nlohmann::json* ReferenceCheck::Entry(const std::string& file, int line, const std::string& what,
                                            const std::string& table, long long id) {
  const nlohmann::json* record = tables_.Record(table, id);
  // Stays silent when the whole table is not loaded, or each reference into it would add a
  // message. Callers therefore take null as "stop here", not as proof that something was reported.
  if (!record && tables_.Find(table)) out_.Add(file, line, what + ": no record " + Id(id) + " in table '" + table + "'");
  return record;
}

void ReferenceCheck::BookSuit(const std::string& file, int line, const std::string& what, long long id) {
  // A missing entry has already been reported by Entry; the isSuit test runs only on a record that
  // exists.
  if (const nlohmann::json* book = Entry(file, line, what, "deploy_book", id); book && IntField(*book, "isSuit") != kSuit)
    out_.Add(file, line, what + ": book entry " + Id(id) + " is not a suit (isSuit 0)");
}

void ReferenceCheck::AdvertSuit(const std::string& file, int line, const std::string& what, long long id) {
  BookSuit(file, line, what, id);
  // Picks the first kind that matches: sign-in, then task, then wish. A global that is absent
  // compares unequal to any id, and null means that the suit belongs to none of the three.
  const char* kind = globals_.Int("signsuit") == id   ? "the sign-in suit"
                     : globals_.Int("tasksuit") == id ? "the task suit"
                     : tables_.Record("wishrewards", id) ? "a wish suit"
                                                         : nullptr;
  if (kind)
    out_.Add(file, line, what + ": book suit " + Id(id) + " is " + kind +
                             ", which a reward list cannot give (only advert suits are owned once granted)");
}

void ReferenceCheck::LanguageId(const std::string& file, int line, long long id, const std::string& what) {
  // One message for each language table that lacks the text, so a text missing from two languages
  // is reported twice.
  for (const std::string& name : tables_.languageTables())
    if (!tables_.Record(name, id))
      out_.Add(file, line, what + ": text " + Id(id) + " is missing from language table '" + name + "'");
}

void ReferenceCheck::DressCategories() {
  const LoadedTable* categories = tables_.Find("filepath");
  if (!categories) return;
  for (const TableRecord& r : categories->records) {
    const long long id = IntField(r.value, "ID");
    const std::string what = "category " + Id(id);
    const std::string sheet = TextField(r.value, "picName");
    // Missing sheets are reported here once per category; DressItems relies on this and skips its
    // thumbnail check for such a category.
    if (!sources_.sheets.count(sheet)) out_.Add(categories->file, r.line, what + ": no sheet '" + sheet + "' (art/thumb/" + sheet + "/)");
    // The tab icon carries the name of the category's own sheet but lies in the shared sheet
    // "dresscommon".
    Sprite(categories->file, r.line, what + " tab icon", "dresscommon", sheet);
    // A DeleteID of 0 means that the category has no "remove" item. Otherwise it must be a dress
    // item whose category is this one.
    if (long long remove = IntField(r.value, "DeleteID"))
      if (const nlohmann::json* item = Entry(categories->file, r.line, what + " DeleteID", "deploy_dressup", remove);
          item && IntField(*item, "BigEquipTypeID") != id)
        out_.Add(categories->file, r.line, what + ": DeleteID " + Id(remove) + " is an item of another category");
  }
}

void ReferenceCheck::DressItems() {
  const LoadedTable* items = tables_.Find("deploy_dressup");
  if (!items) return;
  // Read once for all items. When the parameter is absent the "line" picture check below is left
  // out.
  const std::optional<long long> handSmall = globals_.Int("handSmall");
  for (const TableRecord& r : items->records) {
    const long long id = IntField(r.value, "ID");
    const long long category = IntField(r.value, "BigEquipTypeID");
    const std::string what = "item " + Id(id), name = Id(id);
    // Odds lists and reward windows name the item; 'namelang' itself is
    // looked up in every language table with the other text fields.
    if (IntField(r.value, "namelang") == 0) out_.Add(items->file, r.line, what + ": 'namelang' must name its text");
    // The category row gives the thumbnail sheet and the "remove" id, so without it none of the
    // art checks below can be made.
    const nlohmann::json* path = Entry(items->file, r.line, what + " category", "filepath", category);
    if (!path) continue;
    // The category's "remove" cell has a thumbnail but is never drawn. A
    // missing sheet is reported once, with the category.
    if (sources_.sheets.count(TextField(*path, "picName")))
      Sprite(items->file, r.line, what + " thumbnail", TextField(*path, "picName"), name);
    // Must come after the thumbnail check and before the picture checks: the "remove" item needs
    // the first and has none of the others.
    if (IntField(*path, "DeleteID") == id) continue;
    Picture(items->file, r.line, what, name);
    // Both hair categories need a second picture: hair item 205 asks for "205" and "205light".
    if (category == kFrontHair || category == kBackHair) Picture(items->file, r.line, what + " highlight", name + "light");
    if (handSmall && IntField(r.value, "SmallEquipType") == *handSmall)
      Picture(items->file, r.line, what + " hand line", name + "line");
    // Any aminType other than 0 makes the item animated, and num_frames must then be usable as a
    // loop limit.
    if (IntField(r.value, "aminType") != 0) {
      const long long frames = IntField(r.value, "num_frames");
      if (frames < 1 || frames > kMaxFrames)
        out_.Add(items->file, r.line, what + ": an animated item needs 'num_frames' 1.." + Id(kMaxFrames));
      else
        for (long long k = 1; k < frames; ++k) Picture(items->file, r.line, what + " frame", name + "_" + Id(k));
    }
    // A body's colour is resolved in two steps: colorId must be a record of "total_color", and
    // that record must hold a well-formed colorLabel. A missing record gives only the first
    // message.
    if (category == kBody)
      if (const nlohmann::json* colour = Entry(items->file, r.line, what + " colorId", "total_color", IntField(r.value, "colorId"));
          colour && !IsHexColour(TextField(*colour, "colorLabel")))
        out_.Add(items->file, r.line, what + ": colour " + Id(IntField(r.value, "colorId")) + " has no RRGGBB colorLabel");
  }
}

void ReferenceCheck::RoomCategories() {
  const LoadedTable* categories = tables_.Find("roomfilepath");
  if (!categories) return;
  for (const TableRecord& r : categories->records) {
    const std::string what = "room category " + Id(IntField(r.value, "ID"));
    const std::string icon = TextField(r.value, "picName");
    // Each room tab has two icons in one sheet, the second named with "select" added: "wall" needs
    // "wall" and "wallselect".
    Sprite(categories->file, r.line, what + " tab icon", "roomcommon", icon);
    Sprite(categories->file, r.line, what + " selected tab icon", "roomcommon", icon + "select");
  }
}

void ReferenceCheck::RoomItems() {
  const LoadedTable* items = tables_.Find("deploy_room");
  if (!items) return;
  for (const TableRecord& r : items->records) {
    const long long id = IntField(r.value, "ID");
    const std::string what = "room item " + Id(id);
    const long long category = IntField(r.value, "categoryId");
    const nlohmann::json* path = Entry(items->file, r.line, what + " category", "roomfilepath", category);
    if (!path || category == kRoomBody) continue;  // saved dolls are drawn from their layers
    // A word is drawn into its picture, so every language has its own.
    std::vector<std::string> pictures;
    // Word item 40 with tables "language_en" and "language_fr" needs "40_en" and "40_fr"; items of
    // the other categories need just "40".
    if (category == kRoomWord)
      for (const std::string& table : tables_.languageTables()) pictures.push_back(WordPictureName(id, table));
    else
      pictures.push_back(Id(id));
    // Each name is looked up twice, as a full picture and as a thumbnail in the category's sheet,
    // so a language's word needs both.
    for (const std::string& name : pictures) {
      Picture(items->file, r.line, what, name);
      Sprite(items->file, r.line, what + " thumbnail", TextField(*path, "picName"), name);
    }
  }
}

// A suit-table record lists book entries; its own book entry (same id)
// says whether those entries hold room items or dress items.
void ReferenceCheck::Suits() {
  const LoadedTable* suits = tables_.Find("deploy_shopsuit");
  const LoadedTable* books = tables_.Find("deploy_book");
  if (!suits) return;
  for (const TableRecord& r : suits->records) {
    const long long id = IntField(r.value, "ID");
    const std::string what = "suit " + Id(id);
    // The suit's own book entry is fetched before its list, because it decides which item table
    // the listed entries point into.
    const nlohmann::json* own = Entry(suits->file, r.line, what, "deploy_book", id);
    const std::string items = own && IntField(*own, "isSuit") == kRoom ? "deploy_room" : "deploy_dressup";
    for (long long listed : GroupIds(r.value)) {
      // When the suit has no book entry of its own, the listed entries are still checked to exist,
      // but their items are not: the table to look in is unknown.
      if (!Entry(suits->file, r.line, what + " group", "deploy_book", listed) || !own) continue;
      // Reached only after Entry has found the record, so the table behind `books` is loaded here.
      const TableRecord& entry = *books->byId.at(listed);
      // The fault lies in the book entry, so its file and line are given; the suit's id is added
      // because several suits may list the same entry.
      for (long long item : GroupIds(entry.value))
        Entry(books->file, entry.line, "book entry " + Id(listed) + " (in suit " + Id(id) + ")", items, item);
    }
  }
}

// Suits shown in the book: a cover, and dress items to put on.
void ReferenceCheck::Books() {
  const LoadedTable* books = tables_.Find("deploy_book");
  if (!books) return;
  for (const TableRecord& r : books->records) {
    // Only entries with isSuit 0 need a cover and dress items; the items of room entries are
    // checked through Suits.
    if (IntField(r.value, "isSuit") != kSuit) continue;
    const std::string what = "book entry " + Id(IntField(r.value, "ID"));
    // The cover is named after the entry's own id in the sheet "bookSuit".
    Sprite(books->file, r.line, what + " cover", "bookSuit", Id(IntField(r.value, "ID")));
    for (long long item : GroupIds(r.value)) Entry(books->file, r.line, what + " group", "deploy_dressup", item);
  }
}

// Tables whose ids are dress items and that repeat the item's category.
void ReferenceCheck::ItemLists() {
  for (const char* name : {"signin", "wish", "proportion_dressup"}) {
    const LoadedTable* table = tables_.Find(name);
    if (!table) continue;
    for (const TableRecord& r : table->records) {
      const long long id = IntField(r.value, "ID");
      // The record's own ID doubles as the item's id, so the item is found without a separate
      // field. The category copied into the record must then agree with the item's.
      const nlohmann::json* item = Entry(table->file, r.line, "entry " + Id(id), "deploy_dressup", id);
      if (item && IntField(*item, "BigEquipTypeID") != IntField(r.value, "BigEquipTypeID"))
        out_.Add(table->file, r.line, "entry " + Id(id) + ": BigEquipTypeID differs from the item's category " +
                                          Id(IntField(*item, "BigEquipTypeID")));
    }
  }
  // Wish suits list dress items directly, with no book entry in between as in Suits.
  if (const LoadedTable* wishSuits = tables_.Find("wishrewards"))
    for (const TableRecord& r : wishSuits->records)
      for (long long item : GroupIds(r.value))
        Entry(wishSuits->file, r.line, "wish suit " + Id(IntField(r.value, "ID")) + " group", "deploy_dressup", item);
}

void ReferenceCheck::LanguageFields() {
  for (const auto& name : {"deploy_dressup", "wishrewards", "task", "tasklist", "infanta", "draw"}) {
    const LoadedTable* table = tables_.Find(name);
    // The spec tells which fields hold text ids; a table without one offers nothing to go by and
    // is skipped.
    if (!table || !table->spec) continue;
    for (const TableRecord& r : table->records)
      for (const FieldSpec& field : table->spec->fields)
        if (long long id = field.languageId ? IntField(r.value, std::string(field.name).c_str()) : 0)
          LanguageId(table->file, r.line, id, "'" + std::string(field.name) + "'");
  }
}

// The wheel has eight segments, keys 0 … 7, the rare suit at key 7, and
// draws by weight: a missing key or an empty sum leaves a spin with no segment.
void ReferenceCheck::Wheel() {
  const LoadedTable* wheel = tables_.Find("draw");
  if (!wheel) return;
  // Adds up only the weights that a spin can land on.
  long long sum = 0;
  for (const TableRecord& r : wheel->records) {
    const long long id = IntField(r.value, "ID");
    const std::string what = "segment " + Id(id);
    Sprite(wheel->file, r.line, what + " pic", "dicecommon", TextField(r.value, "pic"));
    if (id < 0 || id >= kWheelSegments) out_.Add(wheel->file, r.line, what + ": the wheel's keys are 0.." + Id(kWheelSegments - 1));
    const long long weight = IntField(r.value, "weight");
    if (weight < 0) out_.Add(wheel->file, r.line, what + ": weight " + Id(weight) + " is below 0");
    // A record outside the wheel's keys adds nothing: key 9 with weight 100 leaves the sum at 0,
    // so the last check still reports an empty wheel.
    if (id >= 0 && id < kWheelSegments && weight > 0) sum += weight;
    if (id == kWheelRareKey && IntField(r.value, "type") != kRareSegment)
      out_.Add(wheel->file, r.line, what + ": the rare segment (type " + Id(kRareSegment) + ") must be at key " + Id(kWheelRareKey));
  }
  const int last = wheel->records.empty() ? 1 : wheel->records.back().line;
  for (long long key = 0; key < kWheelSegments; ++key)
    if (!wheel->byId.count(key)) out_.Add(wheel->file, last, "the wheel has no segment " + Id(key));
  if (sum <= 0) out_.Add(wheel->file, last, "the wheel's weights add up to nothing");
}

void ReferenceCheck::Globals() {
  const std::string& file = globals_.file();
  auto line = [&](const char* key) { return globals_.Line(key); };
  // Needs both ends of the range. Here and below, a parameter without a value is passed over,
  // since GlobalKeys has already reported it.
  if (auto small = globals_.Int("BGsmallID"), big = globals_.Int("BGbigId"); small && big) {
    // The cap on the span keeps a mistyped end from flooding the report: 1 to 1001 is checked
    // picture by picture, 1 to 100000 gives a single message.
    if (*small > *big || *big - *small > 1000)
      out_.Add(file, line("BGbigId"), "global 'BGsmallID'..'BGbigId' is not a range of picture ids");
    else
      for (long long id = *small; id <= *big; ++id) Picture(file, line("BGsmallID"), "loading background", Id(id));
  }
  // Two conditions with one message each: the item must exist, and it must belong to the body
  // category.
  if (auto body = globals_.Int("DefaultBodyID"))
    if (const nlohmann::json* item = Entry(file, line("DefaultBodyID"), "global 'DefaultBodyID'", "deploy_dressup", *body);
        item && IntField(*item, "BigEquipTypeID") != kBody)
      out_.Add(file, line("DefaultBodyID"), "global 'DefaultBodyID': item " + Id(*body) + " is not a body");
  if (auto bg = globals_.Int("DefaultBGID"))
    if (const nlohmann::json* item = Entry(file, line("DefaultBGID"), "global 'DefaultBGID'", "deploy_room", *bg);
        item && IntField(*item, "categoryId") != kRoomBg)
      out_.Add(file, line("DefaultBGID"), "global 'DefaultBGID': room item " + Id(*bg) + " is not a background");
  // These two go to BookSuit and not to AdvertSuit, which rejects the very suits that these
  // parameters name.
  for (const char* key : {"signsuit", "tasksuit"})
    if (auto id = globals_.Int(key)) BookSuit(file, line(key), std::string("global '") + key + "'", *id);
  // Lists whose suits are handed out as rewards, so they get the stricter test.
  for (const char* key : {"diceawards", "turntablereward", "collectiontask", "skyfallgiftbox"})
    for (long long id : globals_.List(key)) AdvertSuit(file, line(key), std::string("global '") + key + "'", id);
  for (const char* key : {"wishweek1suit", "wishweek2suit"})
    for (long long id : globals_.List(key)) {
      // The suit id goes into the text because all ids of a list share one line. Each needs a
      // "wishrewards" record and a background named by its id.
      const std::string what = std::string("global '") + key + "' suit " + Id(id);
      Entry(file, line(key), what, "wishrewards", id);
      Sprite(file, line(key), what + " background", "WeekBg", Id(id));
    }
  // Rewards point at "signin" records; ItemLists checks that those records are dress items, so
  // only the first step is needed here.
  for (const std::string& key : GlobalKeys::RewardKeys(globals_.taskBoxes()))
    for (long long id : globals_.List(key)) Entry(file, line(key.c_str()), "global '" + key + "'", "signin", id);
}

}  // namespace pipeline
