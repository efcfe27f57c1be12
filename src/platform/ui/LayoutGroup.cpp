/*
 * Keeps a per-scene list of layout groups and arranges them parents first. A group joins the list
 * in Awake; RunLayout then calls its Run, which applies the fitter, hashes the inputs and calls
 * Arrange only when the hash has changed. The stack methods measure, hash and place children along
 * one axis, all taking lengths from ChildLength so that their results agree. Measuring recurses
 * into nested groups through PreferredSize and LayoutSize.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform::ui {

namespace {

float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

int Depth(const Node& node) {
  int depth = 0;
  for (const Node* n = node.parent(); n; n = n->parent()) ++depth;
  return depth;
}

// The scene's layout groups, kept on the root node so the list goes with its scene.
class LayoutRoster : public Component {
 public:
  // Never creates the roster, so a group being destroyed or a scene without groups does not add
  // one.
  static LayoutRoster* Find(Scene& scene) { return scene.root().Get<LayoutRoster>(); }
  static LayoutRoster& Of(Scene& scene) {
    if (auto* r = Find(scene)) return *r;
    return scene.root().Add<LayoutRoster>();
  }

  void Add(LayoutGroup& group) {
    groups_.emplace_back(group.node().ref(), &group);
    sorted_ = false;
  }
  // Blanks the entry instead of erasing it, because RunLayout may be walking this list by index;
  // Prepare erases it on the next pass.
  void Remove(const LayoutGroup& group) {
    for (auto& g : groups_)
      if (g.get() == &group) g = {};
  }

  // Drops destroyed groups and puts parents first: a parent may resize a
  // child group before that one arranges.
  const std::vector<ComponentRef<LayoutGroup>>& Prepare() {
    // Must come before the sort, whose comparison dereferences every entry.
    std::erase_if(groups_, [](const ComponentRef<LayoutGroup>& g) { return !g; });
    if (!sorted_) {
      std::stable_sort(groups_.begin(), groups_.end(),
                       [](const auto& a, const auto& b) { return Depth(a->node()) < Depth(b->node()); });
      sorted_ = true;
    }
    return groups_;
  }

 private:
  std::vector<ComponentRef<LayoutGroup>> groups_;
  bool sorted_ = true;
};

// A disabled group counts as none, so its node is measured by its text or image instead.
const LayoutGroup* GroupOf(const Node& node) {
  auto* g = node.Get<LayoutGroup>();
  return g && g->enabled() ? g : nullptr;
}

}  // namespace

// The first match wins: group, then text, then image. A node with none of these measures zero.
Vec2 PreferredSize(const Node& node) {
  if (const LayoutGroup* g = GroupOf(node)) return g->PreferredSize();
  if (auto* t = node.Get<Text>(); t && t->enabled()) return {t->preferredWidth(), t->preferredHeight()};
  if (auto* i = node.Get<Image>(); i && i->enabled() && i->sprite().valid()) return i->sprite().originalSize;
  // Not its current size: a group that sizes its children would feed its own result back.
  return {};
}

// Gives the size the node will have once its own fitter has run. Parents are arranged first, so
// they cannot rely on a child's rectangle being fitted yet. Without an enabled group the fitter is
// ignored, since only a group's Run applies it.
Vec2 LayoutSize(const Node& node) {
  Vec2 size = node.rect().size();
  auto* fitter = node.Get<ContentSizeFitter>();
  if (!fitter || !fitter->enabled() || !GroupOf(node)) return size;
  if (fitter->horizontalFit == ContentSizeFitter::FitMode::Unconstrained &&
      fitter->verticalFit == ContentSizeFitter::FitMode::Unconstrained)
    return size;
  Vec2 preferred = PreferredSize(node);
  for (int axis = 0; axis < 2; ++axis)
    if (fitter->fits(axis)) At(size, axis) = At(preferred, axis);
  return size;
}

void RunLayout(Scene& scene) {
  LayoutRoster* roster = LayoutRoster::Find(scene);
  if (!roster) return;
  const auto& groups = roster->Prepare();
  // Indexing with a fresh size check copes with groups that are added during the pass, which may
  // reallocate the list; those are reached at its end.
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (LayoutGroup* g = groups[i].get(); g && g->isActiveAndEnabled()) g->Run();
}

void LayoutGroup::Awake() { LayoutRoster::Of(node().scene()).Add(*this); }

void LayoutGroup::OnDestroy() {
  if (LayoutRoster* roster = LayoutRoster::Find(node().scene())) roster->Remove(*this);
}

void LayoutGroup::LayoutNow() {
  // Forgetting the last hash makes Run arrange even though no input has changed.
  arranged_ = 0;
  Run();
}

void LayoutGroup::Run() {
  // The fitter goes first because the node's own size is among the common inputs, and Arrange
  // needs the final size.
  if (auto* fitter = node().Get<ContentSizeFitter>(); fitter && fitter->enabled()) {
    Vec2 preferred = PreferredSize();
    if (fitter->fits(0)) node().rect().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (fitter->fits(1)) node().rect().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
  }
  Hash hash;
  AddInputs(hash);
  if (hash.value == arranged_) return;
  Arrange();
  // This is the hash from before Arrange. If arranging altered an input, the next pass sees a
  // different hash and arranges again.
  arranged_ = hash.value;
}

void LayoutGroup::Hash::Add(std::uint64_t v) {
  // Takes the lowest byte first and mixes after each one, so the order of values counts: 1 then 2
  // hashes differently from 2 then 1.
  for (int i = 0; i < 8; ++i) {
    value ^= (v >> (i * 8)) & 0xFF;
    value *= 1099511628211ull;
  }
}

// memcpy, as the web's standard library has no bit_cast.
void LayoutGroup::Hash::Add(float v) {
  // Compares bit patterns, not values: 0 and -0 hash differently, which costs at most one extra
  // arrangement.
  std::uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  Add(std::uint64_t(bits));
}

void LayoutGroup::AddCommonInputs(Hash& hash) const {
  hash.Add(node().rect().size());
  hash.Add(padding.left);
  hash.Add(padding.right);
  hash.Add(padding.top);
  hash.Add(padding.bottom);
  hash.Add(std::uint64_t(childAlignment));
  hash.Add(std::uint64_t(node().childCount()));
  for (std::size_t i = 0; i < node().childCount(); ++i) {
    const Node* child = node().child(i);
    // The address stands for the child's identity, so swapping two children of equal size is
    // noticed.
    hash.Add(std::uint64_t(reinterpret_cast<std::uintptr_t>(child)));
    hash.Add(std::uint64_t(child->activeSelf()));
  }
}

std::size_t LayoutGroup::activeChildCount() const {
  std::size_t n = 0;
  for (std::size_t i = 0; i < node().childCount(); ++i) n += node().child(i)->activeSelf();
  return n;
}

float LayoutGroup::paddingAlong(int axis) const {
  return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::paddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }

// Returns the distance from the left or top edge. The alignment is read as an index into a 3 by 3
// grid, its column and row giving 0, 0.5 or 1. In a width of 400 with paddings 10 and 20, a block
// of 100 at index 4 starts at 10 + (370 - 100) * 0.5 = 145. A block larger than the room gets a
// negative share, so when centred it spills over both sides.
float LayoutGroup::StartOffset(int axis, float required) const {
  float available = At(node().rect().size(), axis) - paddingAlong(axis);
  int a = int(childAlignment);
  float align = (axis == 0 ? a % 3 : a / 3) * 0.5f;
  return paddingStart(axis) + (available - required) * align;
}

// Sets one axis only, so callers place a child once per axis. Here pos runs inwards from the
// parent's upper left corner, to which the anchors are pinned.
void LayoutGroup::PlaceChild(Node& child, int axis, float pos, float size) {
  RectTransform& r = child.rect();
  if (r.anchorMin() != Vec2{0, 1} || r.anchorMax() != Vec2{0, 1}) {
    Vec2 current = r.size();  // keep the size a stretched child had
    r.SetAnchors({0, 1}, {0, 1});
    r.SetSizeDelta(current);
  }
  Vec2 sizeDelta = r.sizeDelta();
  At(sizeDelta, axis) = size;
  r.SetSizeDelta(sizeDelta);
  float length = At(sizeDelta, axis);
  // The anchored position is that of the pivot, and y grows upwards: at pos 20 with length 100 and
  // pivot 0.5, y becomes -20 - 50 = -70.
  Vec2 position = r.anchoredPosition();
  if (axis == 0)
    position.x = pos + length * r.pivot().x;
  else
    position.y = -pos - length * (1 - r.pivot().y);
  r.SetAnchoredPosition(position);
}

namespace {
// A controlled child is measured by its content, not by the size this group gave it, so results do
// not feed back into the next pass.
float ChildLength(const Node& child, int axis, bool control) {
  return At(control ? PreferredSize(child) : LayoutSize(child), axis);
}
}  // namespace

Vec2 LayoutGroup::StackPreferredSize(const Stack& stack) const {
  int main = stack.axis, cross = 1 - main;
  float sum = 0, widest = 0;
  std::size_t n = 0;
  for (std::size_t i = 0; i < node().childCount(); ++i) {
    const Node& child = *node().child(i);
    if (!child.activeSelf()) continue;
    ++n;
    sum += ChildLength(child, main, stack.controlSize[main]);
    widest = std::max(widest, ChildLength(child, cross, stack.controlSize[cross]));
  }
  Vec2 size;
  // Paddings of 10 and 10, children of 100, 50 and 50 and spacing 5 give 20 + 200 + 10 = 230. The
  // test on n keeps the unsigned n - 1 from wrapping when there are no children.
  At(size, main) = paddingAlong(main) + sum + (n > 1 ? stack.spacing * float(n - 1) : 0);
  At(size, cross) = paddingAlong(cross) + widest;
  return size;
}

void LayoutGroup::AddStackInputs(const Stack& stack, Hash& hash) const {
  AddCommonInputs(hash);
  hash.Add(stack.spacing);
  // Packs the four flags into separate bits: control on axis 0 and expand on axis 1 give 1 + 8 =
  // 9.
  hash.Add(std::uint64_t(stack.controlSize[0] | stack.controlSize[1] << 1 | stack.forceExpand[0] << 2 | stack.forceExpand[1] << 3));
  for (std::size_t i = 0; i < node().childCount(); ++i) {
    const Node& child = *node().child(i);
    if (!child.activeSelf()) continue;
    // Lengths are hashed so that a longer text in a child triggers a new arrangement. Positions
    // are not, so a child moved by other code stays there until some input changes.
    hash.Add(ChildLength(child, 0, stack.controlSize[0]));
    hash.Add(ChildLength(child, 1, stack.controlSize[1]));
  }
}

void LayoutGroup::ArrangeStack(const Stack& stack) {
  int main = stack.axis, cross = 1 - main;
  std::size_t n = activeChildCount();
  if (n == 0) return;
  float ownMain = At(node().rect().size(), main);
  float innerCross = At(node().rect().size(), cross) - paddingAlong(cross);
  float total = At(StackPreferredSize(stack), main);
  // Both sides include the padding. An own length of 500 against a total of 230 leaves 270, or 90
  // extra for each of three expanding children.
  float surplus = ownMain - total;
  // Spare room goes to the children when they expand, else the block is aligned.
  float extra = stack.forceExpand[main] && surplus > 0 ? surplus / float(n) : 0;
  // Expanded children fill the whole length, so they start at the padding. StartOffset adds the
  // padding itself, hence the total without it.
  float pos = extra > 0 ? paddingStart(main) : StartOffset(main, total - paddingAlong(main));
  int a = int(childAlignment);
  float alignMain = (main == 0 ? a % 3 : a / 3) * 0.5f;
  for (std::size_t i = 0; i < node().childCount(); ++i) {
    Node& child = *node().child(i);
    if (!child.activeSelf()) continue;
    float length = ChildLength(child, main, stack.controlSize[main]);
    // An uncontrolled child of 50 with 90 extra has a slot of 140 and, when centred, sits 45 into
    // it.
    float slot = length + extra;
    // A child keeps its own length (or the one its fitter gives it) unless controlled.
    if (stack.controlSize[main])
      PlaceChild(child, main, pos, slot);
    else
      PlaceChild(child, main, pos + (slot - length) * alignMain, length);
    pos += slot + stack.spacing;

    float crossLength = ChildLength(child, cross, stack.controlSize[cross]);
    if (stack.controlSize[cross]) {
      // Without expansion the preferred length is capped by the inner room: 100 in a room of 80
      // becomes 80, while 50 stays 50 and is aligned.
      float size = stack.forceExpand[cross] ? std::max(0.f, innerCross) : std::min(innerCross, crossLength);
      PlaceChild(child, cross, StartOffset(cross, size), size);
    } else {
      // An uncontrolled child keeps its length even when it exceeds the room, and forceExpand has
      // no effect on this axis.
      PlaceChild(child, cross, StartOffset(cross, crossLength), crossLength);
    }
  }
}

}  // namespace platform::ui
