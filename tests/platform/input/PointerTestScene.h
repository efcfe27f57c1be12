#pragma once
// Small scenes for pointer tests: boxes placed by their bottom-left corner in
// the parent's rectangle, and a component that records the events it gets.
#include <string>
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

namespace pointer_test {

using namespace platform;

// A child at (x, y) of its parent's lower-left corner, w by h, optionally a raycast target.
inline Node* Box(Node& parent, std::string name, Rect r, bool target = true) {
  Node* n = parent.AddChild(std::move(name));
  n->rect().SetAnchors({0, 0}, {0, 0});
  n->rect().SetPivot({0, 0});
  n->rect().SetAnchoredPosition({r.x, r.y});
  n->rect().SetSizeDelta({r.w, r.h});
  if (target) n->Add<ui::Image>();
  return n;
}

struct Recorder : Component,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  BeginDragHandler,
                  DragHandler,
                  EndDragHandler {
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void Add(const char* what) { log->push_back(node().name() + ":" + what); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }
};

// Only clicks: a node with this does not take drags.
struct ClickRecorder : Component, PointerClickHandler {
  std::vector<std::string>* log;
  explicit ClickRecorder(std::vector<std::string>* l) : log(l) {}
  void OnPointerClick(PointerEventData&) override { log->push_back(node().name() + ":click"); }
};

}  // namespace pointer_test
