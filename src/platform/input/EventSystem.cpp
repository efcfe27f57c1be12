/*
 * Turns the down, move and up of one pointer into press, drag and click calls on scene nodes. A
 * press picks its targets by walking up from the node that was hit and stores them in data_ and
 * clickTarget_; later moves and the release go to those stored targets, wherever the pointer is by
 * then. Handlers run synchronously and can change the scene, so targets are held as NodeRef and
 * fetched again between steps.
 */
#include "platform/input/EventSystem.h"

#include "platform/input/PointerHandlers.h"
#include "platform/input/Raycaster.h"
#include "platform/input/TextFocus.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

template <class Handler>
bool Handles(const Node& node) {
  for (auto& c : node.components())
    if (c->enabled() && dynamic_cast<Handler*>(c.get())) return true;
  return false;
}

// The nearest node wins, starting with the hit node itself, so a child's handler hides its
// ancestors'. A disabled component does not count.
template <class Handler>
Node* FindHandler(Node* from) {
  for (Node* n = from; n; n = n->parent())
    if (Handles<Handler>(*n)) return n;
  return nullptr;
}

// Every enabled handler of the node, in component order, until one uses the event.
template <class Handler, class Call>
void Deliver(Node* node, PointerEventData& data, Call call) {
  if (!node || !node->activeInHierarchy()) return;
  // Cleared for each delivery, so an event used in one phase does not block the next. Delivery
  // also stops once a handler deactivates the node.
  data.used = false;
  // By index: a handler may add components to its node.
  for (std::size_t i = 0; i < node->components().size(); ++i) {
    Component* c = node->components()[i].get();
    auto* handler = dynamic_cast<Handler*>(c);
    if (!handler || !c->enabled()) continue;
    call(*handler);
    if (data.used || !node->activeInHierarchy()) return;
  }
}

}  // namespace

Node* EventSystem::NodeUnderPoint(Vec2 screenPoint) const { return Raycast(scene_.root(), screenPoint); }

void EventSystem::PointerDown(Vec2 screenPoint) {
  // One press at a time: another press before the release is ignored and the first keeps its
  // targets.
  if (down_) return;
  down_ = true;
  Node* hit = NodeUnderPoint(screenPoint);
  Node* downNode = FindHandler<PointerDownHandler>(hit);
  Node* clickNode = FindHandler<PointerClickHandler>(hit);
  Node* dragNode = FindHandler<DragHandler>(hit);
  data_ = PointerEventData{};
  data_.position = data_.pressPosition = screenPoint;
  data_.hit = hit ? hit->ref() : NodeRef();
  // With no press handler the click node stands in as the pressed node. The click target is kept
  // apart because the two can be different nodes.
  data_.pressed = downNode ? downNode->ref() : clickNode ? clickNode->ref() : NodeRef();
  data_.dragged = dragNode ? dragNode->ref() : NodeRef();
  clickTarget_ = clickNode ? clickNode->ref() : NodeRef();

  // A press anywhere but on the focused field ends its editing.
  TextFocus& focus = TextFocus::Of(scene_);
  // Pressing a child of the focused field counts as pressing the field; hitting nothing ends the
  // editing.
  if (Node* focused = focus.targetNode(); focused && (!hit || !hit->IsDescendantOf(focused))) focus.Clear();

  Deliver<DragHandler>(dragNode, data_, [&](DragHandler& h) { h.OnInitializePotentialDrag(data_); });
  Deliver<PointerDownHandler>(downNode, data_, [&](PointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::PointerMove(Vec2 screenPoint) {
  data_.delta = screenPoint - data_.position;
  data_.position = screenPoint;
  if (!down_) return;
  Node* dragNode = data_.dragged.get();
  if (!dragNode) return;
  if (!data_.dragging) {
    Vec2 moved = screenPoint - data_.pressPosition;
    // Squared lengths avoid a root, and reaching the threshold exactly is enough: with a threshold
    // of 5, a move of (3, 4) gives 25 < 25, which is false, so the drag begins. The distance is
    // measured from the press, so slow movement adds up.
    if (moved.x * moved.x + moved.y * moved.y < dragThreshold_ * dragThreshold_) return;
    data_.dragging = true;
    Deliver<BeginDragHandler>(dragNode, data_, [&](BeginDragHandler& h) { h.OnBeginDrag(data_); });
  }
  // The move that begins a drag also delivers the first OnDrag. The target is fetched again
  // because OnBeginDrag has run in between.
  Deliver<DragHandler>(data_.dragged.get(), data_, [&](DragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::PointerUp(Vec2 screenPoint) {
  if (!down_) return;
  // A release at a new position is first treated as a move, so a drag gets its last step, or even
  // its start, before it ends.
  if (screenPoint != data_.position) PointerMove(screenPoint);
  Release(screenPoint, true);
}

void EventSystem::CancelPointer() {
  if (down_) Release(data_.position, false);
}

void EventSystem::Release(Vec2 screenPoint, bool allowClick) {
  // Cleared before any handler runs, so a CancelPointer call from inside one does nothing.
  down_ = false;
  data_.delta = {};
  Node* hit = allowClick ? NodeUnderPoint(screenPoint) : nullptr;
  data_.hit = hit ? hit->ref() : NodeRef();
  Deliver<PointerUpHandler>(data_.pressed.get(), data_, [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
  // A press ends as a drag or as a click, not both. The flag stays set during OnEndDrag and is
  // cleared afterwards.
  if (data_.dragging) {
    Deliver<EndDragHandler>(data_.dragged.get(), data_, [&](EndDragHandler& h) { h.OnEndDrag(data_); });
    data_.dragging = false;
  } else if (allowClick) {
    Node* clickNode = clickTarget_.get();
    // The click counts only if the node under the release leads up to the same click handler as
    // the press did; sliding between two children of one button still clicks it.
    if (clickNode && FindHandler<PointerClickHandler>(hit) == clickNode)
      Deliver<PointerClickHandler>(clickNode, data_, [&](PointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  clickTarget_ = NodeRef();
}

}  // namespace platform
