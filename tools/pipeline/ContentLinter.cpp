/*
 * Checks the content sources without building anything. It scans the folder and loads the tables,
 * then reads each layout once and keeps the scan by name, because later checks need its child
 * counts, sprite references and language ids. The checks append to one shared list of problems, so
 * their order here is the order of the report. A layout that cannot be read is reported and the
 * others are still checked.
 */
#include "pipeline/ContentLinter.h"

#include <map>

#include "pipeline/ContentSources.h"
#include "pipeline/ContentTables.h"
#include "pipeline/DiceMapCheck.h"
#include "pipeline/GlobalKeys.h"
#include "pipeline/LayoutScan.h"
#include "pipeline/LayoutSizes.h"
#include "pipeline/PrincessCheck.h"
#include "pipeline/ContentBuilder.h"
#include "pipeline/ReferenceCheck.h"
#include "pipeline/TextFit.h"
#include "platform/text/FontCache.h"

namespace pipeline {
namespace {

// The task screen's reward boxes are the children of this node.
constexpr const char* kTaskLayout = "TaskPanel";
constexpr const char* kTaskBoxes = "BG/SliderBG/Slider";

// Reports at most one problem for each reference; a missing sheet hides the question of its
// sprite.
void SpriteReference(const ContentSources& sources, const std::string& file, const LayoutRef& ref, Diagnostics& out) {
  const std::string& s = ref.sprite;
  const std::string what = "sprite '" + s + "'";
  if (s.rfind("thumb/", 0) == 0) {
    size_t slash = s.find('/', 6);
    if (slash == std::string::npos) {
      out.Add(file, ref.line, what + ": write \"thumb/<sheet>/<sprite>\"");
      return;
    }
    // For "thumb/ui/star" the slash is at 8, so the sheet is the two characters from 6, "ui", and
    // the sprite is "star".
    const std::string sheet = s.substr(6, slash - 6), sprite = s.substr(slash + 1);
    if (!sources.sheets.count(sheet))
      out.Add(file, ref.line, what + ": no sheet '" + sheet + "' (art/thumb/" + sheet + "/)");
    else if (!sources.HasSprite(sheet, sprite))
      out.Add(file, ref.line, what + ": no sprite '" + sprite + "' in sheet '" + sheet + "'");
  } else if (s.rfind("item/", 0) == 0) {
    if (!sources.HasPicture(s.substr(5))) out.Add(file, ref.line, what + ": no picture art/" + s + ".svg");
  } else {
    // The pipeline packs no sprites into a template's own bundle.
    out.Add(file, ref.line, what + ": a layout names its sprites \"thumb/<sheet>/<sprite>\" or \"item/<name>\"");
  }
}

}  // namespace

Diagnostics ContentLinter::Lint(const std::filesystem::path& root) {
  Diagnostics out;
  const ContentSources sources = ContentSources::Scan(root, out);
  const ContentTables tables = ContentTables::Load(sources, out);

  // The fonts the game packs, so texts are measured as they will be drawn.
  std::vector<std::string> fallbacks(std::begin(ContentBuilder::kDefaultFallbackFonts),
                                     std::end(ContentBuilder::kDefaultFallbackFonts));
  // Null when the font cannot be opened; then only the text fitting is skipped.
  std::unique_ptr<platform::FontCache> fonts = platform::FontCache::Open(ContentBuilder::kDefaultFont, fallbacks);
  if (!fonts) out.Add(ContentBuilder::kDefaultFont, 1, "cannot open the game font, so no text was checked to fit");

  std::map<std::string, LayoutScan> layouts;
  for (const auto& [name, path] : sources.layouts) {
    const std::string file = sources.Display("layouts/" + name + ".json");
    try {
      const std::string text = ReadFile(path);
      // Read runs before the emplace, so a layout that fails to parse leaves no entry. The
      // reference stays valid because a map does not move its elements.
      const LayoutScan& scan = layouts.emplace(name, LayoutScan::Read(text)).first->second;
      const std::vector<TextBox> boxes = LayoutSizes::Check(file, text, scan.root(), out);
      if (fonts) TextFit::Check(file, boxes, tables, *fonts, out);
    } catch (const std::exception& e) {
      // "line 3, column 7: ..." from the parser.
      std::string what = e.what();
      int line = what.rfind("line ", 0) == 0 ? std::atoi(what.c_str() + 5) : 1;
      out.Add(file, line, what);
    }
  }

  // Stays 0 when the layout is absent or unreadable, or has no such node.
  size_t taskBoxes = 0;
  if (auto task = layouts.find(kTaskLayout); task != layouts.end())
    taskBoxes = task->second.ChildCount(kTaskBoxes).value_or(0);
  const GlobalKeys globals = GlobalKeys::Check(tables, taskBoxes, out);
  // Kept after Run, because the princess check and the language ids below use the same object.
  ReferenceCheck references(sources, tables, globals, out);
  references.Run();
  CheckPrincesses(sources, tables, references, out);
  {
    auto board = layouts.find(kDiceLayout);
    // A missing layout and a missing grid both pass as nullopt, which differs from a grid with 0
    // slots.
    CheckDiceMap(tables, board == layouts.end() ? std::nullopt : board->second.ChildCount(kDiceGrid), out);
  }

  // A second pass over the layouts, since the language ids need `references`, which is built from
  // the tables and globals.
  for (const auto& [name, scan] : layouts) {
    const std::string file = sources.Display("layouts/" + name + ".json");
    for (int line : scan.languageTextsWithoutId) out.Add(file, line, "LanguageText needs an integer 'id'");
    for (const LayoutRef& ref : scan.languageIds) references.LanguageId(file, ref.line, ref.languageId, "LanguageText");
    for (const LayoutRef& ref : scan.sprites)
      if (!ref.sprite.empty()) SpriteReference(sources, file, ref, out);
  }
  return out;
}

}  // namespace pipeline
