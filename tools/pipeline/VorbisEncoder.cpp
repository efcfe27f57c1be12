/*
 * Feeds samples through libvorbis in chunks and gathers the resulting Ogg pages in a string.
 * Samples become blocks, blocks become packets, and packets fill the stream that hands out pages.
 * The three header packets must go in before the audio, and the end must be signalled before the
 * last pages are flushed.
 */
#include "pipeline/VorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace pipeline {
namespace {

// libvorbis's state, cleared in the reverse order of its making.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Set once the three analysis states exist, so that a refused rate, which throws before they are
  // made, does not make the destructor clear them.
  bool analysing = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (analysing) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

// Copies at once, because a page points into the stream's own memory, which later calls on the
// stream reuse.
void Append(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

}  // namespace

std::string VorbisEncoder::Encode(const std::vector<std::int16_t>& mono, int rate) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, rate, kQuality) != 0)
    throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(rate) + " Hz");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, 1);
  e.analysing = true;

  std::string out;
  ogg_page page;
  ogg_packet id, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &id);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  // The headers stand on pages of their own, as players expect.
  while (ogg_stream_flush(&e.stream, &page) != 0) Append(out, page);

  constexpr size_t kChunk = 4096;
  // 10000 samples go in as 4096, 4096 and 1808, then a pass with count 0 signals the end. Empty
  // input goes straight to that last pass.
  for (size_t at = 0;; at += kChunk) {
    const size_t count = at < mono.size() ? std::min(kChunk, mono.size() - at) : 0;
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&e.dsp, int(count));
      // Scales to -1 up to just under 1: -32768 becomes -1.0 and 16384 becomes 0.5.
      for (size_t i = 0; i < count; ++i) buffer[0][i] = float(mono[at + i]) / 32768.0f;
    }
    vorbis_analysis_wrote(&e.dsp, int(count));  // zero: the end
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) Append(out, page);
      }
    }
    // Leaves after the drain above, not before it, because signalling the end releases the last
    // blocks.
    if (count == 0) break;
  }
  while (ogg_stream_flush(&e.stream, &page) != 0) Append(out, page);
  return out;
}

}  // namespace pipeline
