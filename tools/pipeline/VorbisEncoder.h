#pragma once
// Encodes mono 16-bit samples as an Ogg Vorbis file (libvorbisenc), the
// music's shipped form: about a tenth of the WAV, which matters for a
// download. The last page's granule position holds the exact sample count,
// so a decoder gives back as many samples as went in and the loop stays whole.
#include <cstdint>
#include <string>
#include <vector>

namespace pipeline {

class VorbisEncoder {
 public:
  // Variable bit rate, -0.1 (smallest) .. 1 (best).
  static constexpr float kQuality = 0.3f;
  // The file's bytes; throws when the encoder refuses the rate.
  static std::string Encode(const std::vector<std::int16_t>& mono, int rate);
};

}  // namespace pipeline
