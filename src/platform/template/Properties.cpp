/*
 * Looks up typed values in one JSON object and remembers which keys were asked for. The typed
 * readers go through Take, which records the key; an absent key gives the fallback and a wrong
 * type throws through Fail. Finish compares the record with the object's keys, so it has to come
 * after the last read.
 */
#include "platform/template/Properties.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace platform {

// Only a reference to the JSON is kept, so it must outlive this object; the type name is copied.
Properties::Properties(const nlohmann::json& properties, std::string_view type)
    : properties_(properties), type_(type) {
  if (!properties_.is_object()) throw Error(type_ + ": properties must be an object");
}

// Null means absent. A JSON null is a present value, so it fails the type checks instead of giving
// the fallback. Reading a key twice just records it twice.
const nlohmann::json* Properties::Take(std::string_view key) {
  auto it = properties_.find(key);
  if (it == properties_.end()) return nullptr;
  read_.emplace_back(key);
  return &*it;
}

// Does not mark the key as read, so Finish still rejects a key that was only tested here.
bool Properties::Has(std::string_view key) const { return properties_.contains(key); }

void Properties::Fail(std::string_view key, const std::string& problem) const {
  throw Error(type_ + ": '" + std::string(key) + "' " + problem);
}

bool Properties::Bool(std::string_view key, bool fallback) {
  const nlohmann::json* v = Take(key);
  if (!v) return fallback;
  if (!v->is_boolean()) Fail(key, "must be true or false");
  return v->get<bool>();
}

int Properties::Int(std::string_view key, int fallback) {
  const nlohmann::json* v = Take(key);
  if (!v) return fallback;
  // 3.0 is stored as a float by the JSON library and is refused too.
  if (!v->is_number_integer()) Fail(key, "must be a whole number");
  // Unsigned values past 2^63 would wrap when read as signed.
  if (v->is_number_unsigned() && v->get<unsigned long long>() > INT32_MAX) Fail(key, "is out of range");
  auto n = v->get<long long>();
  if (n < INT32_MIN || n > INT32_MAX) Fail(key, "is out of range");
  return int(n);
}

float Properties::Number(std::string_view key, float fallback) {
  const nlohmann::json* v = Take(key);
  if (!v) return fallback;
  if (!v->is_number()) Fail(key, "must be a number");
  return v->get<float>();
}

float Properties::Number(std::string_view key, float fallback, float min, float max) {
  float value = Number(key, fallback);
  // Both ends are allowed. The fallback is checked as well, and the negated form also rejects NaN.
  if (!(value >= min && value <= max)) Fail(key, "must be between " + std::to_string(min) + " and " + std::to_string(max));
  return value;
}

std::string Properties::String(std::string_view key, std::string fallback) {
  const nlohmann::json* v = Take(key);
  if (!v) return fallback;
  if (!v->is_string()) Fail(key, "must be a string");
  return v->get<std::string>();
}

Vec2 Properties::Vector2(std::string_view key, Vec2 fallback) {
  const nlohmann::json* v = Take(key);
  if (!v) return fallback;
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) Fail(key, "must be [x, y]");
  return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Vec3 Properties::Vector3(std::string_view key, Vec3 fallback) {
  const nlohmann::json* v = Take(key);
  if (!v) return fallback;
  bool ok = v->is_array() && (v->size() == 2 || v->size() == 3) &&
            std::all_of(v->begin(), v->end(), [](const nlohmann::json& e) { return e.is_number(); });
  if (!ok) Fail(key, "must be [x, y, z]");
  // With a fallback z of 1, [2, 3] gives (2, 3, 1).
  return {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() == 3 ? (*v)[2].get<float>() : fallback.z};
}

Color Properties::Colour(std::string_view key, Color fallback) {
  const nlohmann::json* v = Take(key);
  if (!v) return fallback;
  const std::string* s = v->is_string() ? &v->get_ref<const std::string&>() : nullptr;
  // The size is tested before the first character is read, and the digits before stoi, which would
  // throw on "zz" and stop early on "1z".
  if (!s || (s->size() != 7 && s->size() != 9) || (*s)[0] != '#' ||
      !std::all_of(s->begin() + 1, s->end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    Fail(key, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
  // Channel i starts at character 1 + 2i: in "#FF8000", channel 1 is "80" from position 3, 128 /
  // 255 or about 0.5.
  auto channel = [&](std::size_t i) { return float(std::stoi(s->substr(1 + 2 * i, 2), nullptr, 16)) / 255.f; };
  return {channel(0), channel(1), channel(2), s->size() == 9 ? channel(3) : 1.f};
}

const nlohmann::json* Properties::Object(std::string_view key) {
  const nlohmann::json* v = Take(key);
  if (v && !v->is_object()) Fail(key, "must be an object");
  return v;
}

Node* Properties::NodeAt(Node& self, std::string_view key) {
  // Without this test an absent key would read as "", which is the path of self.
  if (!Has(key)) return nullptr;
  std::string path = String(key);
  Node* found = self.Find(path);
  if (!found) Fail(key, "has no node '" + path + "'");
  return found;
}

// Stops at the first unread key, so one error names one property.
void Properties::Finish() const {
  for (auto it = properties_.begin(); it != properties_.end(); ++it)
    if (std::find(read_.begin(), read_.end(), it.key()) == read_.end())
      throw Error(type_ + ": unknown property '" + it.key() + "'");
}

}  // namespace platform
