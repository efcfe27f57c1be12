#pragma once
// Panels for the framework's tests: each records its hooks in one shared
// list and is built from a small template the test writes.
#include <string>
#include <vector>

#include "foundation/panels/PanelBase.h"

namespace foundation::testing_support {

inline std::vector<std::string>& PanelCalls() {
  static std::vector<std::string> calls;
  return calls;
}

template <const char* Name, CacheType Cache, PanelOrder Order = PanelOrder::CanvasWindows, bool Loading = false>
class ProbePanel : public PanelBase {
 public:
  static constexpr const char* kName = Name;
  void OnInit() override {
    Record("OnInit");
    cacheType = Cache;
    panelOrder = Order;
    isLoading = Loading;
  }
  void Inited() override { Record("Inited"); }
  void OnShow(const PanelArgs& para) override { Record("OnShow" + std::to_string(para.size())); }
  void OnShowing() override { Record("OnShowing"); }
  void OnShowed() override { Record("OnShowed"); }
  void OnClosing() override { Record("OnClosing"); }
  void OnClosed() override { Record("OnClosed"); }
  void Destroy(PanelBase* panel, const std::string& name) override {
    Record("Destroy");
    PanelBase::Destroy(panel, name);
  }

 private:
  static void Record(const std::string& hook) { PanelCalls().push_back(std::string(Name) + "." + hook); }
};

inline constexpr char kRealTimeName[] = "RealTimePanel";
inline constexpr char kCacheName[] = "CachePanel";
inline constexpr char kAlwaysName[] = "AlwaysPanel";
inline constexpr char kSlowName[] = "SlowPanel";
inline constexpr char kLostName[] = "LostPanel";

using RealTimePanel = ProbePanel<kRealTimeName, CacheType::RealTime>;
using CachePanel = ProbePanel<kCacheName, CacheType::Cache>;
using AlwaysPanel = ProbePanel<kAlwaysName, CacheType::Always>;
using SlowPanel = ProbePanel<kSlowName, CacheType::RealTime, PanelOrder::Canvas, true>;
// Registered, but the content has no template for it.
using LostPanel = ProbePanel<kLostName, CacheType::RealTime>;

// A window template with a close button, as every probe's layout.
inline std::string ProbeLayout(const std::string& name) {
  return R"({"name": ")" + name + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "CanvasGroup"}],
    "children": [{"name": "BG", "rect": {"sizeDelta": [600, 400]},
      "children": [{"name": "Close", "rect": {"sizeDelta": [100, 100]},
        "components": [{"type": "Image", "sprite": "thumb/common/mask"}, {"type": "Button"}]}]}]})";
}

}  // namespace foundation::testing_support
