/*
 * Plans every output from the scanned sources, compares a hash of each one's inputs with the last
 * build, and makes again those that differ. The work runs in two parallel passes: the first
 * rasterises each drawing into its slot in the Output, the second turns whole outputs into files.
 * The second pass reads the sprites of the first, so the first must have finished. An output that
 * fails in either pass has its file deleted and stays out of the saved state, so the next run
 * tries it again. Files the last build recorded but the plan no longer holds are removed at the
 * end.
 */
#include "pipeline/ContentBuilder.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "pipeline/BuildState.h"
#include "pipeline/BundleWriter.h"
#include "pipeline/ContentSources.h"
#include "pipeline/PrincessSource.h"
#include "pipeline/ScoreSynth.h"
#include "pipeline/SvgRasteriser.h"
#include "pipeline/TableFile.h"
#include "pipeline/VorbisEncoder.h"

namespace pipeline {
namespace fs = std::filesystem;
namespace {

// Chooses the branch of Make. Picture and Sheet share one, as both end as a sprite bundle.
enum class Kind { Picture, Sheet, Layout, Tables, Score, Font, Princess };

// One SVG to rasterise into one sprite of an output.
struct Drawing {
  std::string name;
  fs::path svg;
  int fitSize = 0;  // > 0: a thumbnail fitted into this square
};

// One file to make, with all that the passes of Build hand on to each other. The atomic member
// makes it immovable, so the plan holds it by pointer, which also keeps its address valid in the
// lists of work.
struct Output {
  Kind kind;
  std::string name;  // the asset's name: picture, sheet, template, score
  std::string path;  // inside the content folder
  fs::path source;   // named in messages about the output
  // Every file whose change must cause a rebuild. The order feeds the hash, and kinds made from a
  // single file read `inputs[0]`.
  std::vector<fs::path> inputs;
  std::vector<Drawing> drawings;
  // Points into the ContentSources, which must outlive the plan; null for all but sheets.
  const SheetSource* sheet = nullptr;
  std::uint64_t hash = 0;
  std::vector<SpriteImage> sprites;  // one per drawing, once rasterised
  // Atomic because several drawings of one output may fail on different threads at once.
  std::atomic<bool> failed = false;
};

// Threads take the next index from a shared counter until it reaches `count`, so a slow item holds
// up only its own thread. The counter may run past the end: 3 items on 2 threads leave it at 5.
// The call returns when all work is done, because the jthreads join as `threads` is destroyed,
// before `next`. `work` must not throw, since an exception leaving a thread ends the process. Zero
// jobs count as one.
void ParallelFor(size_t count, unsigned jobs, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> threads;
  for (unsigned t = 0; t < std::max(1u, jobs); ++t)
    threads.emplace_back([&] {
      for (size_t i; (i = next++) < count;) work(i);
    });
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  const fs::path temporary = path.string() + ".part";
  {
    // The inner block closes the stream before the file is renamed.
    std::ofstream out(temporary, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error(path.string() + ": cannot write");
  }
  fs::rename(temporary, path);
}

// Every output the sources make, with the files each is made from.
std::vector<std::unique_ptr<Output>> PlanOutputs(const ContentSources& sources, const BuildOptions& options) {
  std::vector<std::unique_ptr<Output>> plan;
  auto add = [&](Kind kind, std::string name, std::string path) -> Output& {
    plan.push_back(std::make_unique<Output>());
    Output& o = *plan.back();
    o.kind = kind;
    // A default that the callers below replace; it must be copied before `path` is moved from.
    o.source = path;
    o.name = std::move(name);
    o.path = std::move(path);
    return o;
  };
  for (const auto& [name, svg] : sources.pictures) {
    Output& o = add(Kind::Picture, name, "item/" + Lower(name) + ".bytes");
    o.inputs = {svg};
    o.source = svg;
    o.drawings = {{name, svg, 0}};
  }
  for (const auto& [name, sheet] : sources.sheets) {
    Output& o = add(Kind::Sheet, name, "thumb/" + Lower(name) + ".bytes");
    o.sheet = &sheet;
    o.source = sheet.dir;
    // The settings count as an input, so that a changed border or pivot rebuilds the sheet.
    if (!sheet.settingsFile.empty()) o.inputs.push_back(sheet.settingsFile);
    for (const auto& [sprite, svg] : sheet.svgs) {
      o.inputs.push_back(svg);
      o.drawings.push_back({sprite, svg, 0});
    }
    // Thumbnails are drawn from the pictures' own SVGs, so editing a picture rebuilds each sheet
    // that shows it too. at() throws for an unknown name, so the list may hold only names found in
    // `pictures`.
    for (const std::string& sprite : sheet.thumbnails) {
      o.inputs.push_back(sources.pictures.at(sprite));
      o.drawings.push_back({sprite, sources.pictures.at(sprite), sheet.thumbnailSize});
    }
  }
  auto addFile = [&](Kind kind, std::string name, std::string path, const fs::path& input) {
    Output& o = add(kind, std::move(name), std::move(path));
    o.inputs = {input};
    o.source = input;
  };
  for (const auto& [name, json] : sources.layouts) addFile(Kind::Layout, name, "item/" + Lower(name) + ".bytes", json);
  // All tables share one bundle, so a change to one of them rebuilds it whole.
  if (!sources.tables.empty()) {
    Output& o = add(Kind::Tables, "table", "thumb/table.bytes");
    o.source = options.source / "tables";
    for (const auto& [name, table] : sources.tables) o.inputs.push_back(table);
  }
  for (const auto& [name, score] : sources.scores) addFile(Kind::Score, name, "audio/" + Lower(name) + ".ogg", score);
  // The room copies these by their exact names.
  for (const auto& [name, source] : sources.princesses)
    addFile(Kind::Princess, name, "TestPrincessData/" + name + ".data", source);
  // A missing font gets no output, so the copy an earlier build recorded is removed as stale;
  // Build reports the missing file.
  if (fs::exists(options.font)) addFile(Kind::Font, "game", "fonts/game.ttf", options.font);
  for (std::size_t i = 0; i < options.fallbackFonts.size(); ++i) {
    // The number follows the place in the list, not the fonts found: if the first is missing, the
    // second is still "fallback-2".
    const std::string name = "fallback-" + std::to_string(i + 1);
    if (fs::exists(options.fallbackFonts[i])) addFile(Kind::Font, name, "fonts/" + name + ".ttf", options.fallbackFonts[i]);
  }
  return plan;
}

// Covers the output's path and name and, for each input, its path and contents. The zero bytes
// mark where each part ends, so "ab" then "c" hashes differently from "a" then "bc". Paths are
// relative to `root`, so sources inside it keep their hashes when the folder moves. The tool's own
// code and settings are not part of the hash.
std::uint64_t HashOutput(const Output& o, const fs::path& root) {
  std::uint64_t hash = HashBytes(o.path + '\0' + o.name + '\0');
  for (const fs::path& input : o.inputs) {
    hash = HashBytes(fs::relative(input, root).string() + '\0', hash);
    hash = HashBytes(ReadFile(input) + '\0', hash);
  }
  return hash;
}

// False when problems were reported to `out`; throws on other failures.
bool Make(const Output& o, const fs::path& target, Diagnostics& out) {
  switch (o.kind) {
    case Kind::Picture:
    case Kind::Sheet: {
      // A copy, because `o` is const here. Borders and pivots are matched by sprite name, and a
      // sprite the sheet does not list keeps the values it came with.
      std::vector<SpriteImage> sprites = o.sprites;
      if (o.sheet)
        for (SpriteImage& s : sprites) {
          if (auto b = o.sheet->borders.find(s.name); b != o.sheet->borders.end()) s.border = b->second;
          if (auto p = o.sheet->pivots.find(s.name); p != o.sheet->pivots.end()) s.pivot = p->second;
        }
      BundleWriter bundle;
      bundle.AddSprites(sprites);
      bundle.Write(target);
      return true;
    }
    case Kind::Layout: {
      // Parsing only checks the layout; the bundle gets the text exactly as it was read.
      std::string text = ReadFile(o.inputs[0]);
      std::string reason;
      int line = 1;
      try {
        if (!nlohmann::json::parse(text).is_object()) reason = "a layout is one node object";
      } catch (const nlohmann::json::parse_error& e) {
        // "... parse error at line 4, column 1: ..."
        reason = e.what();
        if (size_t at = reason.find("line "); at != std::string::npos) {
          line = std::atoi(reason.c_str() + at + 5);
          reason = reason.substr(at);
        }
      }
      if (!reason.empty()) {
        out.Add(o.inputs[0].string(), line, reason);
        return false;
      }
      BundleWriter bundle;
      bundle.AddTemplate(o.name, std::move(text));
      bundle.Write(target);
      return true;
    }
    case Kind::Tables: {
      BundleWriter bundle;
      // The file name without its extension becomes the entry name, so "tables/x.json" is stored
      // as "texts/x.txt".
      for (const fs::path& table : o.inputs) bundle.AddText(table.stem().string(), TableFile::PackedText(ReadFile(table)));
      bundle.Write(target);
      return true;
    }
    case Kind::Score: {
      auto samples = ScoreSynth::Synthesise(ReadFile(o.inputs[0]), o.inputs[0].string(), out);
      if (!samples) return false;
      WriteFile(target, VorbisEncoder::Encode(*samples, ScoreSynth::kRate));
      return true;
    }
    case Kind::Font:
      WriteFile(target, ReadFile(o.inputs[0]));
      return true;
    case Kind::Princess: {
      auto princess = PrincessSource::Read(ReadFile(o.inputs[0]), o.inputs[0].string(), out);
      if (!princess) return false;
      std::vector<std::uint8_t> bytes = princess->Encode();
      WriteFile(target, std::string(bytes.begin(), bytes.end()));
      return true;
    }
  }
  return false;
}

}  // namespace

BuildSummary ContentBuilder::Build(const BuildOptions& options, Diagnostics& out) {
  BuildSummary summary;
  const ContentSources sources = ContentSources::Scan(options.source, out);
  std::vector<std::unique_ptr<Output>> plan = PlanOutputs(sources, options);
  // `next` starts empty and receives only outputs that are up to date or newly built.
  BuildState last = BuildState::Load(options.state), next;
  std::mutex lock;  // guards `out`
  auto fail = [&](Output& o, const fs::path& file, const std::string& reason) {
    o.failed = true;
    std::lock_guard guard(lock);
    out.Add(file.string(), 1, reason);
  };
  if (!fs::exists(options.font))
    out.Add(options.font.string(), 1, "the font is missing (install the Debian package fonts-wqy-microhei)");
  for (const fs::path& fallback : options.fallbackFonts)
    if (!fs::exists(fallback))
      out.Add(fallback.string(), 1, "a fallback font is missing (install fonts-dejavu-core and fonts-noto-color-emoji)");

  std::vector<Output*> dirty;
  for (auto& o : plan) {
    try {
      o->hash = HashOutput(*o, options.source);
    } catch (const std::exception& e) {
      fail(*o, o->source, e.what());
      continue;
    }
    // The file must also still exist, so an output deleted by hand is made again even if its
    // sources are unchanged.
    auto it = last.outputs.find(o->path);
    if (it != last.outputs.end() && it->second == o->hash && fs::exists(options.output / o->path)) {
      next.outputs[o->path] = o->hash;
      ++summary.upToDate;
    } else {
      dirty.push_back(o.get());
    }
  }

  // Rasterise every drawing of every dirty output at once: one sheet may
  // hold most of the art, so sheets are not the unit of work.
  std::vector<std::pair<Output*, size_t>> drawings;
  for (Output* o : dirty) {
    // Sized before the threads start, so each worker writes to its own slot without a lock and the
    // vector never moves.
    o->sprites.resize(o->drawings.size());
    for (size_t i = 0; i < o->drawings.size(); ++i) drawings.push_back({o, i});
  }
  ParallelFor(drawings.size(), options.jobs, [&](size_t k) {
    auto [o, i] = drawings[k];
    const Drawing& d = o->drawings[i];
    try {
      Picture picture = d.fitSize > 0 ? SvgRasteriser::RenderFitted(d.svg, d.fitSize) : SvgRasteriser::Render(d.svg);
      o->sprites[i] = SpriteImage::Trim(d.name, picture);
    } catch (const std::exception& e) {
      // librsvg names the line inside its message ("... on line 2 column 1 ...").
      const std::string what = e.what();
      const size_t at = what.find(" on line ");
      o->failed = true;
      std::lock_guard guard(lock);
      out.Add(d.svg.string(), at == std::string::npos ? 1 : std::max(1, std::atoi(what.c_str() + at + 9)), what);
    }
  });

  // Biggest first: compressing a full-screen page takes seconds, and one
  // left for last would hold up the whole build.
  auto area = [](const Output* o) {
    // Sums the trimmed sizes, so sprites of 100x50 and 20x10 give 5200. Outputs without drawings
    // give 0 and go last, where the stable sort keeps them in plan order.
    size_t pixels = 0;
    for (const SpriteImage& s : o->sprites) pixels += size_t(s.pixels.width) * s.pixels.height;
    return pixels;
  };
  std::stable_sort(dirty.begin(), dirty.end(), [&](const Output* a, const Output* b) { return area(a) > area(b); });
  ParallelFor(dirty.size(), options.jobs, [&](size_t k) {
    Output& o = *dirty[k];
    const fs::path target = options.output / o.path;
    if (!o.failed) {
      // Collected without the lock, so outputs can be made in parallel, then copied in one go,
      // which keeps the problems of one output together.
      Diagnostics local;
      try {
        if (!Make(o, target, local)) o.failed = true;
      } catch (const std::exception& e) {
        local.Add(o.source.string(), 1, e.what());
        o.failed = true;
      }
      std::lock_guard guard(lock);
      for (const Diagnostic& d : local.all()) out.Add(d.file, d.line, d.reason);
    }
    if (o.failed) {
      // A stale output must not pass for a good one.
      std::error_code ec;
      // The error_code form does not throw for a failed removal, which would end the process on
      // this thread; a file that is not there is no error.
      fs::remove(target, ec);
    }
  });

  // The threads have joined by now, so `next` and `summary` need no lock.
  for (Output* o : dirty)
    if (!o->failed) {
      next.outputs[o->path] = o->hash;
      ++summary.built;
    }
  for (const auto& [path, hash] : last.outputs)
    if (std::none_of(plan.begin(), plan.end(), [&](const auto& o) { return o->path == path; })) {
      std::error_code ec;
      // remove returns true only if it deleted something, so files already gone are not counted.
      if (fs::remove(options.output / path, ec)) ++summary.removed;
    }
  // A bare file name has no parent folder to create.
  if (options.state.has_parent_path()) fs::create_directories(options.state.parent_path());
  next.Save(options.state);
  return summary;
}

}  // namespace pipeline
