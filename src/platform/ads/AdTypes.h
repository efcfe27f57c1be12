#pragma once
// The values that pass between the game and the ad network: errors, paid
// values, rewards, banner sizes and places, the request configuration and the
// start-up status of the network's adapters.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ads {

struct AdError {
  int code = 0;
  std::string message;
  // "No fill. (code 3)": what the game appends to its log lines.
  std::string ToString() const;
};

// What an advert earned: micro-units of a currency ("USD").
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
};

struct Reward {
  double amount = 0;
  std::string type;
};

// In density-independent points, as the ad network sizes banners.
struct AdSize {
  int width = 0, height = 0;
  static constexpr AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };

enum class TagForChildDirectedTreatment { Unspecified, True, False };
enum class MaxAdContentRating { Unspecified, G, PG, T, MA };

// Applies to every request made after it is set.
struct RequestConfiguration {
  TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
  MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
};

enum class AdapterState { NotReady, Ready };
// "NotReady", "Ready".
std::string_view Name(AdapterState state);

struct AdapterStatus {
  std::string name;
  AdapterState state = AdapterState::NotReady;
  std::string description;
};

// Calls a copy of the handler, so the handler may destroy the advert that
// holds it (reloading from a close notification does exactly that).
template <class... A>
void Notify(const std::function<void(A...)>& handler, const A&... args) {
  if (!handler) return;
  std::function<void(A...)> copy = handler;
  copy(args...);
}

}  // namespace platform::ads
