#pragma once
// Contact sheet pages drawn by the engine's own renderer, so what they show
// is what the game would draw: trim offsets, tints and layer order included.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class FontCache;
class Renderer;
}  // namespace platform

namespace contactsheet {

class Pictures;

struct SheetContext {
  platform::Renderer& renderer;
  platform::FontCache& fonts;
  Pictures& pictures;
  std::string outDir;
  // Pictures asked for and not found, "<name> (<where>)", for the summary.
  std::vector<std::string> missing;
};

// A picture with an optional second picture on the same canvas over it
// (a hair highlight, a holding hand), each with its own tint.
struct Layer {
  std::string picture;
  platform::Color tint = platform::Color::White();
  std::string overlay;
  platform::Color overlayTint = platform::Color::White();
};

struct Cell {
  Layer layer;
  std::string label;
};

struct Group {
  std::string title;
  std::vector<Cell> cells;
};

// Rows of labelled cells, each picture's visible part fitted into a square,
// a group's rows starting with its title. Written as <base>.png, or as
// <base>_1.png, <base>_2.png, ... when one page would be too tall.
// Returns the paths written; empty on failure.
std::vector<std::string> WriteGrid(SheetContext& ctx, const std::string& base, const std::string& title,
                                   const std::vector<Group>& groups);

struct Doll {
  std::vector<Layer> layers;  // bottom first
  std::string caption;
};

// Dolls side by side, every layer at its original (full canvas) size so the
// trimmed pictures stack as in the game. Returns the path written; empty on failure.
std::string WriteDolls(SheetContext& ctx, const std::string& name, const std::string& title,
                       const std::vector<Doll>& dolls);

}  // namespace contactsheet
