/*
 * Follows a JSON template from text to live nodes. Template::Parse checks the text against the
 * component readers in the registry and throws an Error that names file and node, and Instantiate
 * builds a clone under a parent with sprites looked up through a TemplateContext. The fixture
 * registers the built-in components and one of its own, and swaps the log sink for the length of a
 * test. Two lists tell the outcome: log holds what woke, logged holds what was reported.
 */
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/template/BuiltinComponents.h"
#include "platform/template/Properties.h"
#include "platform/template/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// Stands for a game component: an id read from the template, checked in Awake.
struct LanguageText : Behaviour {
  int id = 0;
  std::vector<std::string>* log = nullptr;
  void Awake() override {
    // The whole clone exists by now: siblings after this node and their components too.
    Node* later = node().parent()->Find("Later");
    log->push_back(node().name() + " awake, later " + (later && later->Get<ui::Image>() ? "built" : "missing"));
  }
};

class TemplateTest : public ::testing::Test {
 protected:
  ComponentRegistry registry;
  Scene scene;
  std::vector<std::string> log;
  std::vector<std::string> logged;
  Log::Sink previous;

  void SetUp() override {
    RegisterBuiltinComponents(registry);
    // Awake dereferences the log pointer, which is set after Add returns. The reader thus relies
    // on Awake being held back until the clone is complete.
    registry.Register("LanguageText", [this](Node& node, const nlohmann::json& json, const TemplateContext&) {
      Properties p(json, "LanguageText");
      auto& t = node.Add<LanguageText>();
      t.id = p.Int("id", 0);
      t.log = &log;
      p.Finish();
    });
    // The sink captures this fixture, so TearDown must put the previous one back before the
    // fixture is gone.
    previous = Log::SetSink([this](LogLevel, std::string_view m) { logged.emplace_back(m); });
  }
  void TearDown() override { Log::SetSink(previous); }

  // Gives the message of the Error that Parse throws, or "no error" when the text is accepted, so
  // a case that wrongly passes shows up as a plain mismatch. An exception of another type is not
  // caught here and fails the test.
  std::string ParseError(std::string_view json, std::string file = "GridGold.json") {
    try {
      Template::Parse(json, file, registry);
    } catch (const Error& e) {
      return e.what();
    }
    return "no error";
  }
};

// The order matters: Title comes before Later, so its Awake can tell whether a sibling further
// down was already built. Close is inactive and asks for a sprite that the lookup does not have.
constexpr const char* kGridGold = R"({
  "name": "GridGold",
  "components": [{"type": "CanvasGroup", "alpha": 0.5}],
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "children": [
    {"name": "Title", "components": [{"type": "LanguageText", "id": 10066}]},
    {"name": "BG", "rect": {"pivot": [0, 1], "anchoredPosition": [10, -20], "sizeDelta": [900, 1200],
                            "scale": [-1, 2, 1], "rotation": 90},
     "components": [{"type": "Image", "sprite": "thumb/common/frame", "color": "#FF000080", "imageType": "sliced"}],
     "children": [
       {"name": "Close", "active": false, "components": [{"type": "Image", "sprite": "missing"}, {"type": "Button"}]}
     ]},
    {"name": "Later", "components": [{"type": "Image"}]}
  ]
})";

TEST_F(TemplateTest, InstantiateBuildsTheTreeAsWritten) {
  Template t = Template::Parse(kGridGold, "GridGold.json", registry);
  EXPECT_EQ(t.name(), "GridGold");
  EXPECT_TRUE(log.empty());  // checking the file woke nothing

  Sprite frame;
  frame.name = "frame";
  frame.page = std::make_shared<TexturePage>("p", 4, 4, nullptr);
  std::vector<std::string> asked;
  // Each request is recorded in asked, and every reference but one gets an empty Sprite, which is
  // how the missing sprite is played.
  TemplateContext context{[&](std::string_view ref) {
    asked.emplace_back(ref);
    return ref == "thumb/common/frame" ? frame : Sprite{};
  }};
  Node* canvas = scene.root().AddChild("Canvas");
  canvas->AddChild("Existing");
  Node* clone = t.Instantiate(*canvas, context);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->name(), "GridGold(Clone)");
  // Existing holds index 0, so a clone added at the end has index 1.
  EXPECT_EQ(clone->siblingIndex(), 1);
  EXPECT_FLOAT_EQ(clone->Get<CanvasGroup>()->alpha, 0.5f);

  Node* bg = clone->Find("BG");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->rect().pivot(), (Vec2{0, 1}));
  EXPECT_EQ(bg->rect().anchoredPosition(), (Vec2{10, -20}));
  EXPECT_EQ(bg->rect().sizeDelta(), (Vec2{900, 1200}));
  EXPECT_EQ(bg->rect().localScale(), (Vec3{-1, 2, 1}));
  EXPECT_EQ(bg->rect().rotation(), 90);
  auto* image = bg->Get<ui::Image>();
  EXPECT_EQ(image->sprite().name, "frame");
  EXPECT_EQ(image->type(), ui::Image::Type::Sliced);
  // The last two digits of #FF000080 are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
  // The leading FF gives red 1.
  EXPECT_NEAR(image->color().a, 128 / 255.f, 1e-6);
  EXPECT_EQ(image->color().r, 1);

  Node* close = clone->Find("BG/Close");
  // An inactive node is still found by its path and still gets its components; just its active
  // flag differs.
  EXPECT_FALSE(close->activeSelf());
  EXPECT_NE(close->Get<ui::Button>(), nullptr);
  // Children are read before their parents.
  EXPECT_EQ(asked, (std::vector<std::string>{"missing", "thumb/common/frame"}));
  // A sprite that is not found costs one log entry, not the clone. The entry gives the path from
  // Canvas down, so it also tells where the clone was placed.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Canvas/GridGold(Clone)/BG/Close"), std::string::npos);
  EXPECT_NE(logged[0].find("'missing'"), std::string::npos);

  EXPECT_EQ(clone->Find("Title")->Get<LanguageText>()->id, 10066);
  // One entry means that Awake ran once, and "built" that Later already had its Image by then.
  EXPECT_EQ(log, (std::vector<std::string>{"Title awake, later built"}));

  // A template is kept and cloned again.
  Node* second = t.Instantiate(*canvas, context);
  EXPECT_NE(second, clone);
  // Existing and the two clones make three.
  EXPECT_EQ(canvas->childCount(), 3u);
}

// Compares whole messages, since they are what a template's writer works from. They share one
// shape: the file, the node names joined by slashes, the component or "rect", then the complaint.
// The path is that of the node at fault, even three levels down.
TEST_F(TemplateTest, BadFilesNameTheFileAndTheNode) {
  struct Case {
    const char* json;
    const char* message;
  };
  // ParseError calls Parse alone, so a wrong node path in a Slider or a missing textComponent is
  // already caught there and not first at Instantiate. A child without a name is reported under
  // its parent's path. The id 18446744073709551615 is 2^64 - 1: a whole number, but too large for
  // an int, so it gets the range message, while "10066" in quotes is not a number at all.
  const Case cases[] = {
      {R"({"name": "GridGold", "children": [{"name": "BG", "children": [{"name": "Close",
          "components": [{"type": "Buton"}]}]}]})",
       "GridGold.json: GridGold/BG/Close: unknown component type 'Buton'"},
      {R"({"name": "GridGold", "children": [{"name": "BG", "components": [{"type": "Image", "colour": "#FFFFFF"}]}]})",
       "GridGold.json: GridGold/BG: Image: unknown property 'colour'"},
      {R"({"name": "GridGold", "children": [{"name": "BG", "components": [{"type": "Image", "color": "red"}]}]})",
       "GridGold.json: GridGold/BG: Image: 'color' must be \"#RRGGBB\" or \"#RRGGBBAA\""},
      {R"({"name": "GridGold", "components": [{"type": "Image", "imageType": "tiled"}]})",
       "GridGold.json: GridGold: Image: 'imageType' must be one of simple, sliced, filled"},
      {R"({"name": "GridGold", "children": [{"name": "S", "components": [{"type": "Slider", "fill": "Fill Area/Fil"}]}]})",
       "GridGold.json: GridGold/S: Slider: 'fill' has no node 'Fill Area/Fil'"},
      {R"({"name": "GridGold", "children": [{"name": "BG", "activ": true}]})",
       "GridGold.json: GridGold/BG: unknown key 'activ'"},
      {R"({"name": "GridGold", "children": [{"name": "BG", "rect": {"sizedelta": [1, 1]}}]})",
       "GridGold.json: GridGold/BG: rect: unknown property 'sizedelta'"},
      {R"({"name": "GridGold", "rect": {"pivot": [0]}})", "GridGold.json: GridGold: rect: 'pivot' must be [x, y]"},
      {R"({"name": "GridGold", "children": [{"components": []}]})",
       "GridGold.json: GridGold: a node needs a non-empty \"name\""},
      {R"({"name": "GridGold", "components": [{"type": "LanguageText", "id": "10066"}]})",
       "GridGold.json: GridGold: LanguageText: 'id' must be a whole number"},
      {R"({"name": "GridGold", "components": [{"type": "LanguageText", "id": 18446744073709551615}]})",
       "GridGold.json: GridGold: LanguageText: 'id' is out of range"},
      {R"({"name": "GridGold", "components": [{"type": "CanvasGroup", "alpha": 2}]})",
       "GridGold.json: GridGold: CanvasGroup: 'alpha' must be between 0.000000 and 1.000000"},
      {R"({"name": "GridGold", "children": [{"name": "F", "components": [{"type": "InputField"}]}]})",
       "GridGold.json: GridGold/F: InputField: 'textComponent' is required"},
      {R"({"name": "GridGold", "components": [{"type": "GridLayoutGroup", "padding": {"lft": 1}}]})",
       "GridGold.json: GridGold: GridLayoutGroup padding: unknown property 'lft'"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseError(c.json), c.message);
  // Finding the prefix at position 0 is a starts-with check. What follows it is left open, as the
  // wording depends on the JSON parser.
  EXPECT_EQ(ParseError(R"({"name": "GridGold", )").rfind("GridGold.json: invalid JSON: ", 0), 0u);
  // The root has no name to report yet, so the path between the two colons is empty.
  EXPECT_EQ(ParseError("[]"), "GridGold.json: : a node must be an object");
}

// Builds 200 nested nodes around a leaf, well past the limit of 64. Just the complaint is searched
// for, which leaves the long node path in front of it unpinned.
TEST_F(TemplateTest, DeeplyNestedFilesAreRefused) {
  std::string json;
  for (int i = 0; i < 200; ++i) json += R"({"name": "n", "children": [)";
  json += R"({"name": "leaf"})";
  for (int i = 0; i < 200; ++i) json += "]}";
  EXPECT_NE(ParseError(json).find("nest deeper than 64"), std::string::npos);
}

TEST_F(TemplateTest, DeeplyNestedPropertiesAreRefused) {
  // Deep enough to exhaust the stack if the properties were copied unchecked.
  const std::size_t depth = 100000;
  // The brackets are balanced, so this is valid JSON and the refusal has to come from the depth
  // check. Here the depth lies inside one property of a single node, which the limit on nested
  // nodes would not catch.
  std::string json = R"({"name": "n", "components": [{"type": "Image", "color": )" + std::string(depth, '[') +
                     std::string(depth, ']') + "}]}";
  EXPECT_EQ(ParseError(json), "GridGold.json: n: Image: properties nest deeper than 64");
}

// Paths such as "Fill Area/Fill" start at the node that carries the widget, not at the root of the
// template. The test compares the pointers each widget holds with nodes found from the clone's
// root, so a widget wired to the parsed template instead of its own clone would fail.
TEST_F(TemplateTest, WidgetsFindTheirPartsByRelativePath) {
  Template t = Template::Parse(R"({
    "name": "Widgets",
    "children": [
      {"name": "Slider", "components": [{"type": "Slider", "value": 0.25, "fill": "Fill Area/Fill", "handle": "Handle"}],
       "children": [{"name": "Fill Area", "children": [{"name": "Fill"}]}, {"name": "Handle"}]},
      {"name": "InputField", "components": [{"type": "Image"},
        {"type": "InputField", "textComponent": "Text", "placeholder": "Placeholder", "text": "Anna", "characterLimit": 8}],
       "children": [{"name": "Placeholder", "components": [{"type": "Text", "text": "Name"}]},
                    {"name": "Text", "components": [{"type": "Text", "fontSize": 32, "alignment": "middleLeft"}]}]},
      {"name": "Scroll View", "components": [{"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                                              "horizontal": true, "vertical": false}],
       "children": [{"name": "Viewport", "components": [{"type": "RectMask"}],
         "children": [{"name": "Content", "components": [
           {"type": "GridLayoutGroup", "cellSize": [160, 200], "constraint": "fixedRowCount", "constraintCount": 1,
            "padding": {"left": 10}, "childAlignment": "middleCenter"},
           {"type": "ContentSizeFitter", "horizontalFit": "preferredSize"}]}]}]}
    ]})", "Widgets.json", registry);
  // An empty context has no sprite lookup, which is enough because nothing in this template names
  // a sprite.
  Node* clone = t.Instantiate(scene.root(), {});
  ASSERT_NE(clone, nullptr);
  auto* slider = clone->Find("Slider")->Get<ui::Slider>();
  EXPECT_EQ(slider->fill(), clone->Find("Slider/Fill Area/Fill"));
  EXPECT_EQ(slider->handle(), clone->Find("Slider/Handle"));
  EXPECT_EQ(slider->value(), 0.25f);
  // Setting the value also moves the fill: 0.25 becomes the x of its right anchor, while y stays
  // 1.
  EXPECT_EQ(slider->fill()->rect().anchorMax(), (Vec2{0.25f, 1}));

  auto* field = clone->Find("InputField")->Get<ui::InputField>();
  EXPECT_EQ(field->text(), "Anna");
  EXPECT_EQ(field->textComponent(), clone->Find("InputField/Text")->Get<ui::Text>());
  // The field passes its text on to the Text it points at, which has none of its own in the
  // template. "Anna" has 4 characters, so the limit of 8 does not cut it.
  EXPECT_EQ(field->textComponent()->text(), "Anna");
  EXPECT_EQ(field->textComponent()->alignment(), ui::Text::Align::MiddleLeft);
  // The placeholder gives way because the field starts with text.
  EXPECT_FALSE(field->placeholder()->activeSelf());
  EXPECT_EQ(field->characterLimit(), 8);

  auto* scroll = clone->Find("Scroll View")->Get<ui::ScrollRect>();
  EXPECT_EQ(scroll->content(), clone->Find("Scroll View/Viewport/Content"));
  EXPECT_EQ(scroll->viewport(), clone->Find("Scroll View/Viewport"));
  EXPECT_TRUE(scroll->horizontal);
  EXPECT_FALSE(scroll->vertical);
  auto* grid = scroll->content()->Get<ui::GridLayoutGroup>();
  EXPECT_EQ(grid->cellSize, (Vec2{160, 200}));
  EXPECT_EQ(grid->constraint, ui::GridLayoutGroup::Constraint::FixedRowCount);
  EXPECT_EQ(grid->padding.left, 10);
  EXPECT_EQ(grid->childAlignment, ui::ChildAlignment::MiddleCenter);
}

TEST_F(TemplateTest, AFailingReaderLeavesNothingBehind) {
  // A reader that only fails with a live sprite loader, so the parse check passes.
  registry.Register("Picky", [](Node& node, const nlohmann::json&, const TemplateContext& context) {
    // The log pointer stays null here, unlike in the fixture's reader, so this component must not
    // wake.
    node.Add<LanguageText>();
    if (context.findSprite) throw Error("Picky: no sprite for me");
  });
  Template t = Template::Parse(R"({"name": "P", "children": [{"name": "C", "components": [{"type": "Picky"}]}]})",
                               "P.json", registry);
  Node* clone = t.Instantiate(scene.root(), TemplateContext{[](std::string_view) { return Sprite{}; }});
  // While building, an Error from a reader does not reach the caller: it becomes a null clone and
  // one log entry with file and node path.
  EXPECT_EQ(clone, nullptr);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], "P.json: P/C: Picky: no sprite for me");
  // Destroyed nodes leave the tree at the flush, so the children are counted after it.
  scene.FlushDestroys();
  EXPECT_EQ(scene.root().childCount(), 0u);
  EXPECT_TRUE(log.empty());  // the half-built clone never woke
}

}  // namespace
