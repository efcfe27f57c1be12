// contact_sheet <content-folder> <out-dir> [--seed N] [--every-item]
// Renders, headless, every dress item and room item of a packed content
// folder, and dolls dressed at random, into PNG sheets in <out-dir>, so the
// content can be checked by eye.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "contactsheet/Catalog.h"
#include "contactsheet/Pictures.h"
#include "contactsheet/Plans.h"
#include "contactsheet/Sheets.h"
#include "platform/bundle/Bundle.h"
#include "platform/render/Renderer.h"
#include "platform/text/FontCache.h"

namespace {

constexpr int kDolls = 8;

int Usage() {
  std::cerr << "usage: contact_sheet <content-folder> <out-dir> [--seed N] [--every-item]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string content, out;
  std::uint32_t seed = std::random_device{}();
  bool everyItem = false;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc)
      seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    else if (arg == "--every-item")
      everyItem = true;
    else if (positional == 0 && ++positional)
      content = arg;
    else if (positional == 1 && ++positional)
      out = arg;
    else
      return Usage();
  }
  if (positional != 2) return Usage();

  auto tables = platform::Bundle::Open(content + "/thumb/table.bytes");
  if (!tables) return 1;
  auto catalog = contactsheet::LoadCatalog(*tables);
  if (!catalog) return 1;
  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (error) {
    std::cerr << "contact_sheet: cannot make " << out << ": " << error.message() << '\n';
    return 1;
  }

  // Without a named driver SDL tries Wayland and X first and fails on a
  // machine with no display.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto renderer = platform::Renderer::Create({.headless = true, .title = "contact sheet", .windowSize = {2048, 2048}});
  if (!renderer) return 1;
  auto fonts = platform::FontCache::Open(content + "/fonts/game.ttf");
  if (!fonts) return 1;
  bool ok = true;
  {
    // Declared after the renderer, so its textures go first.
    contactsheet::Pictures pictures(content);
    contactsheet::SheetContext ctx{*renderer, *fonts, pictures, out, {}};
    ok &= !contactsheet::WriteGrid(ctx, "dress_items", "Dress items by category (" + content + ")",
                                   contactsheet::DressGroups(*catalog)).empty();
    ok &= !contactsheet::WriteGrid(ctx, "room_items", "Room items by category (" + content + ")",
                                   contactsheet::RoomGroups(*catalog)).empty();
    ok &= !contactsheet::WriteDolls(ctx, "random_dolls", "Random dolls, --seed " + std::to_string(seed) + (everyItem ? " --every-item" : ""),
                                    contactsheet::RandomDolls(*catalog, kDolls, seed, everyItem)).empty();
    for (const std::string& line : contactsheet::OffCanvas(*catalog, pictures))
      std::cout << "off the doll canvas: " << line << '\n';
    for (const std::string& name : ctx.missing) std::cout << "missing picture: " << name << '\n';
    std::cout << ctx.missing.size() << " missing pictures; seed " << seed << '\n';
  }
  return ok ? 0 : 1;
}
