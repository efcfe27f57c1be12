/*
 * Holds a fixed description of each game table and checks parsed records against it. A caller
 * looks a table up by name, or takes the shared language spec, and passes it to the check with a
 * record; the check walks the record's members, finds the field for each and tests the value by
 * its kind. Problems come back as text rather than exceptions, so one pass can list several. The
 * specs are built once on first use and not changed afterwards, which keeps the returned pointers
 * and references valid.
 */
#include "pipeline/TableSchema.h"

#include <algorithm>
#include <limits>

namespace pipeline {
namespace {

using K = FieldKind;

// Both ends are included: Range(1, 5) gives 1, 2, 3, 4, 5. With first above last the list would be
// empty, which a field spec reads as no restriction.
std::vector<int> Range(int first, int last) {
  std::vector<int> values;
  for (int v = first; v <= last; ++v) values.push_back(v);
  return values;
}

const std::vector<int> kBigEquipType = Range(1, 18);
const std::vector<int> kAnimType = Range(0, 2);
const std::vector<int> kSuitType = Range(0, 2);
const std::vector<int> kRoomMoveType = Range(1, 5);
const std::vector<int> kGridInstanceType = Range(0, 8);
// Listed by hand because 7 is not accepted: a record with awardType 7 gets "'awardType' has no
// value 7".
const std::vector<int> kDiceAwardType = {0, 1, 2, 3, 4, 5, 6, 8};
const std::vector<int> kTurnType = Range(0, 3);

// A row gives the table, whether it is keyed by text, then its fields as name, kind, allowed
// values and language flag. A bare {} before true leaves the values open while still marking a
// language id. ID and stringID are not listed, since Check supplies them itself. The value lists
// above are copied in on the first call, so they must be initialised by then.
const std::vector<TableSpec>& Specs() {
  static const std::vector<TableSpec> specs = {
      {"deploy_dressup", false,
       {{"BigEquipTypeID", K::Int, kBigEquipType}, {"isShowStore", K::Bool}, {"SmallEquipType", K::Short},
        {"layerIndex01", K::Short}, {"isNew", K::Bool}, {"isUnlock", K::Bool}, {"aminType", K::Int, kAnimType},
        {"tim_Delay", K::Float}, {"num_frames", K::Int}, {"tim_frames", K::Float}, {"loop_Sum", K::Int},
        {"colorId", K::Short}, {"namelang", K::Int, {}, true}}},
      {"global", true, {{"param1", K::String}}},
      {"filepath", false, {{"path", K::String}, {"DeleteID", K::Int}, {"picName", K::String}, {"lockTab", K::Int}}},
      {"roomfilepath", false,
       {{"path", K::String}, {"DeleteID", K::Int}, {"picName", K::String}, {"lockTab", K::Int}}},
      {"total_color", false, {{"type", K::Int}, {"colorLabel", K::String}}},
      {"deploy_room", false,
       {{"categoryId", K::Int, kRoomMoveType}, {"isShow", K::Bool}, {"isNew", K::Bool}, {"isUnlock", K::Bool}}},
      {"deploy_shopsuit", false, {{"namelang", K::Int}, {"isNew", K::Bool}, {"group", K::Group}}},
      {"deploy_book", false,
       {{"isSuit", K::Int, kSuitType}, {"group", K::Group}, {"AdvUnlockNum", K::Int}, {"istype", K::Int, Range(0, 4)},
        {"hairColor", K::String}}},
      {"default_language", false, {{"jsonName", K::String}}},
      {"signin", false, {{"BigEquipTypeID", K::Int, kBigEquipType}}},
      {"wish", false, {{"BigEquipTypeID", K::Int, kBigEquipType}, {"rareList", K::Int}, {"appearWeek", K::Int}}},
      {"wishrewards", false, {{"name", K::Int, {}, true}, {"group", K::Group}}},
      {"task", false, {{"type", K::Int}, {"task", K::Int}, {"nameId", K::Int, {}, true}, {"param", K::Int}}},
      {"sieve_map", false,
       {{"gridType", K::Int, kGridInstanceType}, {"awardType", K::Int, kDiceAwardType}, {"name", K::String},
        {"maxValue", K::Int}, {"Value", K::Int}, {"ceiling", K::Bool}, {"adlanguage", K::Bool},
        {"language", K::IntArray}, {"group", K::IntArray}}},
      {"proportion_dressup", false, {{"BigEquipTypeID", K::Int, kBigEquipType}, {"prop_dressup", K::Int}}},
      {"tasklist", false, {{"taskLangid", K::Int, {}, true}, {"buttonLangid", K::Int, {}, true}}},
      {"infanta", false, {{"namelang", K::Int, {}, true}, {"Princess", K::String}}},
      {"draw", false,
       {{"type", K::Int, kTurnType}, {"param", K::Int}, {"weight", K::Int}, {"pic", K::String},
        {"desc", K::Int, {}, true}}},
  };
  return specs;
}

bool IsInt(const nlohmann::json& v) { return v.is_number_integer(); }

// An empty array passes. Elements are compared as long long, so one too large for int is refused
// instead of being narrowed.
bool IsIntArray(const nlohmann::json& v) {
  return v.is_array() && std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) {
           return e.is_number_integer() && e.get<long long>() >= std::numeric_limits<int>::min() &&
                  e.get<long long>() <= std::numeric_limits<int>::max();
         });
}

// Empty when `value` fits the field, else the reason.
std::string CheckValue(const FieldSpec& field, const nlohmann::json& value) {
  const std::string name = "'" + std::string(field.name) + "'";
  switch (field.kind) {
    case K::Int:
    case K::Short: {
      // A number written with a fraction, even 3.0, is a float to the JSON library and is refused
      // here.
      if (!IsInt(value)) return name + " must be an integer";
      const long long v = value.get<long long>();
      const long long lo = field.kind == K::Short ? std::numeric_limits<short>::min() : std::numeric_limits<int>::min();
      const long long hi = field.kind == K::Short ? std::numeric_limits<short>::max() : std::numeric_limits<int>::max();
      // 40000 passes as Int but not as Short, which ends at 32767. This test comes before the list
      // lookup so that the cast to int there cannot change the value.
      if (v < lo || v > hi) return name + " is out of range";
      if (!field.allowed.empty() && std::find(field.allowed.begin(), field.allowed.end(), int(v)) == field.allowed.end())
        return name + " has no value " + std::to_string(v);
      return {};
    }
    case K::Bool:
      return value.is_boolean() ? "" : name + " must be true or false";
    case K::Float:
      // Whole numbers pass as well, so both 2 and 2.5 fit a Float field.
      return value.is_number() ? "" : name + " must be a number";
    case K::String:
      return value.is_string() ? "" : name + " must be a text";
    case K::IntArray:
      return IsIntArray(value) ? "" : name + " must be an array of integers";
    case K::Group:
      if (!value.is_object()) return name + " must be an object {\"suitId\": [...]}";
      // An empty object passes; the first wrong member ends the check, so a group yields at most
      // one reason.
      for (const auto& [key, member] : value.items()) {
        if (key != "suitId") return name + " has no member '" + key + "'";
        if (!IsIntArray(member)) return "'" + std::string(field.name) + ".suitId' must be an array of integers";
      }
      return {};
  }
  return {};
}

}  // namespace

const FieldSpec* TableSpec::Field(std::string_view name) const {
  for (const FieldSpec& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

const TableSpec* TableSchema::Find(std::string_view table) {
  for (const TableSpec& spec : Specs())
    if (spec.table == table) return &spec;
  return nullptr;
}

const TableSpec& TableSchema::Language() {
  static const TableSpec spec{"language", false, {{"text", K::String}}};
  return spec;
}

// Only members that are present get tested: a missing field gives no reason, and neither does a
// language id without a text. An unknown member is noted and the walk goes on, so a misspelt name
// does not hide a bad value further along.
std::vector<std::string> TableSchema::Check(const TableSpec& spec, const nlohmann::json& record) {
  static const FieldSpec id{"ID", K::Int}, stringId{"stringID", K::String};
  std::vector<std::string> reasons;
  for (const auto& [key, value] : record.items()) {
    const FieldSpec* field = key == "ID" ? &id : key == "stringID" ? &stringId : spec.Field(key);
    if (!field) {
      reasons.push_back("unknown field '" + key + "' in table '" + std::string(spec.table) + "'");
      continue;
    }
    if (std::string reason = CheckValue(*field, value); !reason.empty()) reasons.push_back(reason);
  }
  return reasons;
}

}  // namespace pipeline
