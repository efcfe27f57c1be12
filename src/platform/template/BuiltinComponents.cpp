/*
 * Builds UI components on a template's nodes from their JSON properties. RegisterBuiltinComponents
 * ties each type name to a reader; the reader wraps the JSON in a Properties, adds its component
 * to the node, copies the values across and ends with Finish. Many defaults are taken from the
 * component just added, so leaving such a property out keeps the component's own starting value.
 * The component is on the node before its properties are checked, so a failed check comes after
 * the node has already changed.
 */
#include "platform/template/BuiltinComponents.h"

#include "platform/core/Log.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Node.h"
#include "platform/template/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform {

namespace {

using nlohmann::json;

// Works for any enum with these nine enumerators, so Text and the layout groups share one set of
// names whatever their alignment types are.
template <class E>
E ReadAlignment(Properties& p, std::string_view key, E fallback) {
  return p.Enum<E>(key,
                   {{"upperLeft", E::UpperLeft}, {"upperCenter", E::UpperCenter}, {"upperRight", E::UpperRight},
                    {"middleLeft", E::MiddleLeft}, {"middleCenter", E::MiddleCenter}, {"middleRight", E::MiddleRight},
                    {"lowerLeft", E::LowerLeft}, {"lowerCenter", E::LowerCenter}, {"lowerRight", E::LowerRight}},
                   fallback);
}

// Without a "padding" object the result is a default ui::Padding. With one, each side left out is
// 0: {"left": 8} gives 8 on the left and 0 elsewhere. The nested object has its own Properties and
// so needs its own Finish.
ui::Padding ReadPadding(Properties& p) {
  ui::Padding padding;
  const json* value = p.Object("padding");
  if (!value) return padding;
  Properties sides(*value, p.type() + " padding");
  padding.left = sides.Number("left", 0);
  padding.right = sides.Number("right", 0);
  padding.top = sides.Number("top", 0);
  padding.bottom = sides.Number("bottom", 0);
  sides.Finish();
  return padding;
}

// Reads from the caller's Properties, so these keys sit beside the component's own ones, and the
// caller still has to call Finish.
void ReadGraphic(Properties& p, ui::Graphic& graphic) {
  graphic.SetColor(p.Colour("color", graphic.color()));
  graphic.raycastTarget = p.Bool("raycastTarget", graphic.raycastTarget);
}

void ReadImage(Node& node, const json& properties, const TemplateContext& context) {
  Properties p(properties, "Image");
  auto& image = node.Add<ui::Image>();
  ReadGraphic(p, image);
  // An empty name, or a context without findSprite, skips the lookup silently. A name that is not
  // found is only logged, so the image is still built, without that sprite.
  if (std::string sprite = p.String("sprite"); !sprite.empty() && context.findSprite) {
    Sprite found = context.findSprite(sprite);
    if (found.valid())
      image.SetSprite(std::move(found));
    else
      Log::Warn("Image on " + node.Path() + ": sprite '" + sprite + "' not found");
  }
  using T = ui::Image::Type;
  image.SetType(p.Enum<T>("imageType", {{"simple", T::Simple}, {"sliced", T::Sliced}, {"filled", T::Filled}}, T::Simple));
  using M = ui::Image::FillMethod;
  // Has to come before the fillOrigin check, which reads the method back from the image.
  image.SetFillMethod(p.Enum<M>(
      "fillMethod", {{"horizontal", M::Horizontal}, {"vertical", M::Vertical}, {"radial360", M::Radial360}},
      M::Horizontal));
  image.fillOrigin = p.Int("fillOrigin", image.fillOrigin);
  // Radial fills accept origins 0 to 3, the two straight ones 0 or 1: fillOrigin 2 passes with
  // radial360 and fails with horizontal. The check runs for every imageType, so a simple image
  // with fillOrigin 2 and no fillMethod is refused too.
  int maxOrigin = image.fillMethod() == M::Radial360 ? 3 : 1;
  if (image.fillOrigin < 0 || image.fillOrigin > maxOrigin)
    p.Fail("fillOrigin", "must be between 0 and " + std::to_string(maxOrigin));
  image.fillClockwise = p.Bool("fillClockwise", image.fillClockwise);
  image.SetFillAmount(p.Number("fillAmount", 1, 0, 1));
  image.preserveAspect = p.Bool("preserveAspect", image.preserveAspect);
  p.Finish();
}

void ReadText(Node& node, const json& properties, const TemplateContext&) {
  Properties p(properties, "Text");
  auto& text = node.Add<ui::Text>();
  ReadGraphic(p, text);
  text.SetText(p.String("text"));
  int size = p.Int("fontSize", text.fontSize());
  if (size <= 0) p.Fail("fontSize", "must be positive");
  text.SetFontSize(size);
  // Checked against the size read just above, not the component's initial one: with fontSize 24, a
  // minFontSize of 24 passes and 30 fails. Leaving it out gives 0, which is accepted.
  int smallest = p.Int("minFontSize", 0);
  if (smallest < 0 || smallest > size) p.Fail("minFontSize", "must be between 0 and fontSize");
  text.SetMinFontSize(smallest);
  text.SetAlignment(ReadAlignment(p, "alignment", text.alignment()));
  text.SetWrap(p.Bool("wrap", text.wrap()));
  p.Finish();
}

void ReadCanvasGroup(Node& node, const json& properties, const TemplateContext&) {
  Properties p(properties, "CanvasGroup");
  auto& group = node.Add<CanvasGroup>();
  // The defaults in this reader are fixed here rather than taken from the new component, so
  // changing CanvasGroup's initial values does not change what templates get.
  group.alpha = p.Number("alpha", 1, 0, 1);
  group.interactable = p.Bool("interactable", true);
  group.blocksRaycasts = p.Bool("blocksRaycasts", true);
  group.ignoreParentGroups = p.Bool("ignoreParentGroups", false);
  p.Finish();
}

void ReadRectMask(Node& node, const json& properties, const TemplateContext&) {
  // A RectMask has no properties to read; its JSON still goes through Properties and Finish like
  // that of the others.
  Properties p(properties, "RectMask");
  node.Add<RectMask>();
  p.Finish();
}

void ReadCanvasScaler(Node& node, const json& properties, const TemplateContext&) {
  Properties p(properties, "CanvasScaler");
  auto& scaler = node.Add<ui::CanvasScaler>();
  Vec2 reference = p.Vector2("referenceResolution", scaler.referenceResolution);
  // Both sides must be above zero, so 1920 by 0 is refused. The check comes before the assignment,
  // and it covers the component's own default as well.
  if (reference.x <= 0 || reference.y <= 0) p.Fail("referenceResolution", "must be positive");
  scaler.referenceResolution = reference;
  scaler.matchWidthOrHeight = p.Number("matchWidthOrHeight", scaler.matchWidthOrHeight, 0, 1);
  p.Finish();
}

void ReadButton(Node& node, const json& properties, const TemplateContext&) {
  Properties p(properties, "Button");
  auto& button = node.Add<ui::Button>();
  button.interactable = p.Bool("interactable", true);
  p.Finish();
}

void ReadSlider(Node& node, const json& properties, const TemplateContext&) {
  Properties p(properties, "Slider");
  auto& slider = node.Add<ui::Slider>();
  using D = ui::Slider::Direction;
  slider.SetDirection(p.Enum<D>("direction",
                                {{"leftToRight", D::LeftToRight}, {"rightToLeft", D::RightToLeft},
                                 {"bottomToTop", D::BottomToTop}, {"topToBottom", D::TopToBottom}},
                                D::LeftToRight));
  // Neither node is checked for null here; whatever NodeAt gives is handed to the slider.
  slider.SetFill(p.NodeAt(node, "fill"));
  slider.SetHandle(p.NodeAt(node, "handle"));
  slider.interactable = p.Bool("interactable", true);
  // Set after the direction, fill and handle, so they are in place when the value arrives.
  slider.SetValueWithoutNotify(p.Number("value", 0, 0, 1));
  p.Finish();
}

void ReadInputField(Node& node, const json& properties, const TemplateContext&) {
  Properties p(properties, "InputField");
  auto& field = node.Add<ui::InputField>();
  Node* textNode = p.NodeAt(node, "textComponent");
  // The lines below rely on Fail not returning: textNode is dereferenced right after this check,
  // and text is handed to the field after the next one.
  if (!textNode) p.Fail("textComponent", "is required");
  // The named node must already carry its Text when this reader runs, so that Text has to be added
  // before the InputField is read.
  auto* text = textNode->Get<ui::Text>();
  if (!text) p.Fail("textComponent", "names a node without a Text");
  int limit = p.Int("characterLimit", 0);
  if (limit < 0) p.Fail("characterLimit", "must not be negative");
  field.SetCharacterLimit(limit);
  field.SetTextComponent(text);
  field.SetOneLine(p.Bool("oneLine", false));
  field.SetPlaceholder(p.NodeAt(node, "placeholder"));
  // Comes after the character limit, text component, line mode and placeholder, so the starting
  // text meets a field that is already set up.
  field.SetTextWithoutNotify(p.String("text"));
  field.interactable = p.Bool("interactable", true);
  p.Finish();
}

void ReadScrollRect(Node& node, const json& properties, const TemplateContext&) {
  Properties p(properties, "ScrollRect");
  auto& scroll = node.Add<ui::ScrollRect>();
  Node* content = p.NodeAt(node, "content");
  // Only the content is required; the viewport below is passed on without a check.
  if (!content) p.Fail("content", "is required");
  scroll.SetContent(content);
  scroll.SetViewport(p.NodeAt(node, "viewport"));
  // A template that names neither axis gets a list that scrolls vertically only.
  scroll.horizontal = p.Bool("horizontal", false);
  scroll.vertical = p.Bool("vertical", true);
  scroll.inertia = p.Bool("inertia", true);
  scroll.decelerationRate = p.Number("decelerationRate", scroll.decelerationRate, 0, 1);
  p.Finish();
}

void ReadGrid(Node& node, const json& properties, const TemplateContext&) {
  Properties p(properties, "GridLayoutGroup");
  auto& grid = node.Add<ui::GridLayoutGroup>();
  grid.cellSize = p.Vector2("cellSize", grid.cellSize);
  grid.spacing = p.Vector2("spacing", grid.spacing);
  grid.padding = ReadPadding(p);
  using A = ui::GridLayoutGroup::Axis;
  grid.startAxis = p.Enum<A>("startAxis", {{"horizontal", A::Horizontal}, {"vertical", A::Vertical}}, A::Horizontal);
  using C = ui::GridLayoutGroup::Constraint;
  grid.constraint = p.Enum<C>(
      "constraint",
      {{"flexible", C::Flexible}, {"fixedColumnCount", C::FixedColumnCount}, {"fixedRowCount", C::FixedRowCount}},
      C::Flexible);
  grid.constraintCount = p.Int("constraintCount", grid.constraintCount);
  // Applies to every constraint, so a count of 0 is refused even for a flexible grid.
  if (grid.constraintCount < 1) p.Fail("constraintCount", "must be at least 1");
  grid.childAlignment = ReadAlignment(p, "childAlignment", grid.childAlignment);
  p.Finish();
}

// One reader for the vertical and horizontal groups, which need the same member names for this to
// compile. The type argument only labels the Properties, so it must match the Group given. All
// four size flags start false, whatever the component's own defaults are, so a template has to ask
// for each one.
template <class Group>
void ReadStack(Node& node, const json& properties, const char* type) {
  Properties p(properties, type);
  auto& group = node.Add<Group>();
  group.spacing = p.Number("spacing", 0);
  group.padding = ReadPadding(p);
  group.childAlignment = ReadAlignment(p, "childAlignment", group.childAlignment);
  group.childControlWidth = p.Bool("childControlWidth", false);
  group.childControlHeight = p.Bool("childControlHeight", false);
  group.childForceExpandWidth = p.Bool("childForceExpandWidth", false);
  group.childForceExpandHeight = p.Bool("childForceExpandHeight", false);
  p.Finish();
}

void ReadFitter(Node& node, const json& properties, const TemplateContext&) {
  Properties p(properties, "ContentSizeFitter");
  auto& fitter = node.Add<ui::ContentSizeFitter>();
  using F = ui::ContentSizeFitter::FitMode;
  // Both axes accept the same two names, and each falls back to unconstrained by itself, so a
  // template can fit the height alone.
  auto fit = [&](const char* key) {
    return p.Enum<F>(key, {{"unconstrained", F::Unconstrained}, {"preferredSize", F::PreferredSize}}, F::Unconstrained);
  };
  fitter.horizontalFit = fit("horizontalFit");
  fitter.verticalFit = fit("verticalFit");
  p.Finish();
}

}  // namespace

void RegisterBuiltinComponents(ComponentRegistry& registry) {
  registry.Register("Image", ReadImage);
  registry.Register("Text", ReadText);
  registry.Register("CanvasGroup", ReadCanvasGroup);
  registry.Register("RectMask", ReadRectMask);
  registry.Register("CanvasScaler", ReadCanvasScaler);
  registry.Register("Button", ReadButton);
  registry.Register("Slider", ReadSlider);
  registry.Register("InputField", ReadInputField);
  registry.Register("ScrollRect", ReadScrollRect);
  registry.Register("GridLayoutGroup", ReadGrid);
  // ReadStack takes a type name where the registry passes the context, so a small lambda adapts it
  // and drops the context.
  registry.Register("VerticalLayoutGroup", [](Node& n, const json& p, const TemplateContext&) {
    ReadStack<ui::VerticalLayoutGroup>(n, p, "VerticalLayoutGroup");
  });
  registry.Register("HorizontalLayoutGroup", [](Node& n, const json& p, const TemplateContext&) {
    ReadStack<ui::HorizontalLayoutGroup>(n, p, "HorizontalLayoutGroup");
  });
  registry.Register("ContentSizeFitter", ReadFitter);
}

}  // namespace platform
