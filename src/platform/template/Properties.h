#pragma once
// Reads the properties of one component entry of a layout template, checking
// their types, and on Finish reports every property nobody read, so a typo in
// content is an error rather than a silently ignored line. Errors are thrown
// as platform::Error("<Type>: ..."); the template adds the file and node path.
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Error.h"
#include "platform/core/Math.h"

namespace platform {

class Node;

class Properties {
 public:
  Properties(const nlohmann::json& properties, std::string_view type);

  bool Has(std::string_view key) const;
  bool Bool(std::string_view key, bool fallback);
  int Int(std::string_view key, int fallback);
  float Number(std::string_view key, float fallback);
  // A number that must lie in [min, max].
  float Number(std::string_view key, float fallback, float min, float max);
  std::string String(std::string_view key, std::string fallback = {});
  Vec2 Vector2(std::string_view key, Vec2 fallback);
  // [x, y, z], or [x, y] keeping the fallback's z.
  Vec3 Vector3(std::string_view key, Vec3 fallback);
  // "#RRGGBB" or "#RRGGBBAA".
  Color Colour(std::string_view key, Color fallback);
  // A nested object (null when absent), to be read with its own Properties.
  const nlohmann::json* Object(std::string_view key);
  const std::string& type() const { return type_; }
  // A node by a path relative to `self` ("" is `self`); null when the
  // property is absent, an error when the path leads nowhere.
  Node* NodeAt(Node& self, std::string_view key);

  template <class E>
  E Enum(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> names, E fallback) {
    const nlohmann::json* v = Take(key);
    if (!v) return fallback;
    if (v->is_string()) {
      const auto& s = v->get_ref<const std::string&>();
      for (auto& [name, value] : names)
        if (name == s) return value;
    }
    std::string options;
    for (auto& [name, value] : names) options += (options.empty() ? "" : ", ") + std::string(name);
    Fail(key, "must be one of " + options);
  }

  // Throws for the properties that were not read.
  void Finish() const;

  [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;

 private:
  // The value of a property, marked as read; null when absent.
  const nlohmann::json* Take(std::string_view key);

  const nlohmann::json& properties_;
  std::string type_;
  std::vector<std::string> read_;
};

}  // namespace platform
