// web_art <content-folder> <web-content-folder> <report.tsv> [--jobs N]
// Writes the web build's copy of every bundle (item/, thumb/) with WebP
// pages (pipeline/WebpPages.h), removes copies whose bundle is gone, and
// lists each page's bytes and loss in the report.
#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include "pipeline/WebpPages.h"

namespace fs = std::filesystem;

namespace {

// The program lists bundles as Work pairs, converts them on a pool of threads and, once all have
// joined, writes the report from one thread. The threads share an atomic index into the list, a
// stop flag and a lock for error output. Each bundle's results go into the slot with its own
// index, so the report's order doesn't depend on which thread finishes first.
struct Work {
  fs::path from, to;
};

std::vector<Work> Bundles(const fs::path& content, const fs::path& web) {
  std::vector<Work> work;
  for (const char* folder : {"item", "thumb"}) {
    fs::create_directories(web / folder);
    for (const auto& file : fs::directory_iterator(content / folder))
      if (file.path().extension() == ".bytes") work.push_back({file.path(), web / folder / file.path().filename()});
    // Matches by file name whatever the extension, so anything else kept in these web folders is
    // deleted too.
    for (const auto& file : fs::directory_iterator(web / folder))
      if (!fs::exists(content / folder / file.path().filename())) fs::remove(file.path());
  }
  // Directory iteration has no specified order; sorting keeps the report's rows in the same order
  // between runs.
  std::sort(work.begin(), work.end(), [](const Work& a, const Work& b) { return a.from < b.from; });
  return work;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A trailing --jobs without a number counts as a positional, so after three paths it makes
    // four and ends in the usage message. A value that isn't a number gives 1 job.
    if (arg == "--jobs" && i + 1 < argc)
      jobs = unsigned(std::max(1, std::atoi(argv[++i])));
    else
      positional.push_back(arg);
  }
  if (positional.size() != 3) {
    std::cerr << "usage: web_art <content-folder> <web-content-folder> <report.tsv> [--jobs N]\n";
    return 2;
  }
  std::vector<Work> work;
  try {
    work = Bundles(positional[0], positional[1]);
  } catch (const std::exception& e) {
    std::cerr << positional[0] << ":1: " << e.what() << '\n';
    return 1;
  }

  // Sized before the threads start and never resized, so each thread can fill its own slot without
  // a lock.
  std::vector<std::vector<pipeline::WebpPageReport>> reports(work.size());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex errors;
  std::vector<std::thread> threads;
  // 8 jobs and 3 bundles start 3 threads; no bundles start none, and the report is just its
  // header.
  for (unsigned t = 0; t < std::min<std::size_t>(jobs, work.size()); ++t)
    threads.emplace_back([&] {
      // After a failure no new bundle is started, but conversions already running finish and may
      // print errors of their own.
      for (std::size_t i = next++; i < work.size() && !failed; i = next++) {
        try {
          reports[i] = pipeline::WebpPages::Convert(work[i].from, work[i].to);
        } catch (const std::exception& e) {
          std::lock_guard lock(errors);
          std::cerr << work[i].from.string() << ":1: " << e.what() << '\n';
          failed = true;
        }
      }
    });
  for (auto& thread : threads) thread.join();
  // Leaves before the report is opened, so an earlier report stays as it was.
  if (failed) return 1;

  std::ofstream report(positional[2]);
  report << "page\twidth\theight\tbytes before\tbytes after\tPSNR dB\tSSIM\n";
  std::size_t before = 0, after = 0, pages = 0;
  const pipeline::WebpPageReport* worstPsnr = nullptr;
  const pipeline::WebpPageReport* worstSsim = nullptr;
  for (const auto& bundle : reports)
    for (const auto& page : bundle) {
      report << page.page << '\t' << page.width << '\t' << page.height << '\t' << page.bytesBefore << '\t'
             << page.bytesAfter << '\t' << page.psnr << '\t' << page.ssim << '\n';
      before += page.bytesBefore;
      after += page.bytesAfter;
      ++pages;
      // On a tie the earlier page stays.
      if (!worstPsnr || page.psnr < worstPsnr->psnr) worstPsnr = &page;
      if (!worstSsim || page.ssim < worstSsim->ssim) worstSsim = &page;
    }
  if (!report) {
    std::cerr << positional[2] << ":1: cannot be written\n";
    return 1;
  }
  std::cout << "web art: " << pages << " pages, " << before / 1024 << " KiB as zstd, " << after / 1024
            << " KiB as WebP";
  if (worstPsnr)
    std::cout << "; lowest PSNR " << worstPsnr->psnr << " dB (" << worstPsnr->page << "), lowest SSIM "
              << worstSsim->ssim << " (" << worstSsim->page << ")";
  std::cout << '\n';
  return 0;
}
