/*
 * Turns a text score into 16-bit samples of a loop. Synthesise first reads all lines, collecting
 * voices and notes timed in beats, and goes on after a mistake so that one run reports as many as
 * it can. Only a score without new messages is rendered: beats become seconds through the tempo,
 * each note is added to a shared mix as wave times envelope, and the mix is scaled and converted.
 * Voices must be declared before their notes, and each keeps its own position, so different voices
 * sound together.
 */
#include "pipeline/ScoreSynth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <sstream>
#include <vector>

namespace pipeline {
namespace {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Attack, decay and release are in seconds, volume and sustain are levels from 0 to 1.
struct Voice {
  Wave wave = Wave::Sine;
  double volume = 0.5, attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.1;
  double beat = 0;  // where the next note starts, in beats
};

struct Note {
  // Points into the map of voices. A std::map does not move its elements when others are added, so
  // the pointer holds for the whole synthesis.
  const Voice* voice;
  double frequency;  // 0 for a rest
  double start, length;  // in beats
};

std::optional<double> Number(const std::string& s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole word must be the number: "120x" is refused, and so are "inf" and "nan".
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// "C#4" -> Hz (A4 = 440), 0 for "R", nullopt when malformed.
std::optional<double> Pitch(const std::string& s) {
  if (s == "R") return 0.0;
  static const std::map<char, int> steps = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
  if (s.size() < 2 || !steps.count(s[0])) return std::nullopt;
  // Semitones are counted from A in the same octave, then 12 are added per octave above 4. "C#4"
  // is -9 + 1 = -8, about 277.2 Hz; "Bb3" is 2 - 1 - 12 = -11, about 233.1 Hz.
  int semitone = steps.at(s[0]);
  size_t at = 1;
  if (s[at] == '#' || s[at] == 'b') semitone += s[at++] == '#' ? 1 : -1;
  // Exactly one octave digit must remain, so "C#" and "C44" are malformed.
  if (at + 1 != s.size() || s[at] < '0' || s[at] > '8') return std::nullopt;
  semitone += (s[at] - '4') * 12;
  return 440.0 * std::pow(2.0, semitone / 12.0);
}

// "4." -> 1.5 beats; nullopt when malformed.
std::optional<double> Length(std::string s) {
  const bool dotted = !s.empty() && s.back() == '.';
  // Only one dot is taken off: "8." is 0.75 beats, while "4.." leaves "4." and is refused.
  if (dotted) s.pop_back();
  static const std::map<std::string, double> beats = {{"1", 4}, {"2", 2}, {"4", 1}, {"8", 0.5}, {"16", 0.25}, {"32", 0.125}};
  auto it = beats.find(s);
  if (it == beats.end()) return std::nullopt;
  return it->second * (dotted ? 1.5 : 1.0);
}

// Expects a phase from 0 up to 1. Only Noise ignores it and steps the caller's generator instead,
// keeping the top 24 bits and mapping them to -1..1.
double Oscillator(Wave wave, double phase, std::uint32_t& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(2 * std::numbers::pi * phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
    case Wave::Square: return phase < 0.5 ? 0.6 : -0.6;
    case Wave::Saw: return (2 * phase - 1) * 0.7;
    case Wave::Noise:
      noise = noise * 1664525u + 1013904223u;
      return (noise >> 8) / double(1 << 24) * 2 - 1;
  }
  return 0;
}

// Attack to 1, decay to the sustain level, held while the note sounds,
// then released to 0.
double Envelope(const Voice& v, double t, double gate) {
  auto level = [&](double at) {
    if (at < v.attack) return at / v.attack;
    if (at < v.attack + v.decay) return 1 - (1 - v.sustain) * (at - v.attack) / v.decay;
    return v.sustain;
  };
  if (t < gate) return level(t);
  if (t >= gate + v.release) return 0.0;
  // The fade starts from the level reached when the note ends, not from sustain. With attack 0.1
  // and a gate of 0.05 it starts at 0.5, so a short note does not jump.
  return level(gate) * (1 - (t - gate) / v.release);
}

}  // namespace

std::optional<std::vector<std::int16_t>> ScoreSynth::Synthesise(const std::string& text, const std::string& file, Diagnostics& out) {
  // The diagnostics may already hold messages from elsewhere, so failure here means that the count
  // has grown.
  const size_t reported = out.all().size();
  double tempo = 0;
  std::map<std::string, Voice> voices;
  std::vector<Note> notes;
  std::istringstream lines(text);
  std::string line;
  for (int lineNo = 1; std::getline(lines, line); ++lineNo) {
    std::istringstream words(line);
    std::string head;
    if (!(words >> head) || head[0] == '#') continue;  // blank or comment
    auto bad = [&](const std::string& reason) { out.Add(file, lineNo, reason); };
    if (head == "tempo") {
      std::string value;
      words >> value;
      std::optional<double> bpm = Number(value);
      if (!bpm || *bpm < 20 || *bpm > 400) bad("tempo must be 20..400 beats per minute");
      else tempo = *bpm;
    } else if (head == "voice") {
      std::string name, setting;
      if (!(words >> name)) {
        bad("a voice needs a name");
        continue;
      }
      // A second declaration would overwrite the settings that earlier notes point to and set the
      // voice back to beat 0.
      if (voices.count(name)) {
        bad("voice '" + name + "' is declared twice");
        continue;
      }
      Voice v;
      while (words >> setting) {
        const size_t eq = setting.find('=');
        // A setting without "=" gets an empty value, which then fails the wave or number check.
        const std::string key = setting.substr(0, eq), value = eq == std::string::npos ? "" : setting.substr(eq + 1);
        if (key == "wave") {
          static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine}, {"triangle", Wave::Triangle},
                                                            {"square", Wave::Square}, {"saw", Wave::Saw},
                                                            {"noise", Wave::Noise}};
          if (waves.count(value)) v.wave = waves.at(value);
          else bad("unknown wave '" + value + "'");
          continue;
        }
        double* field = key == "volume" ? &v.volume : key == "attack" ? &v.attack : key == "decay" ? &v.decay
                      : key == "sustain" ? &v.sustain : key == "release" ? &v.release : nullptr;
        std::optional<double> number = Number(value);
        const double max = key == "volume" || key == "sustain" ? 1 : 10;
        if (!field) bad("unknown voice setting '" + key + "'");
        else if (!number || *number < 0 || *number > max) bad("'" + key + "' must be a number 0.." + std::to_string(int(max)));
        else *field = *number;
      }
      // Zero-length phases would divide by zero; a millisecond is inaudible.
      v.attack = std::max(v.attack, 0.001);
      v.decay = std::max(v.decay, 0.001);
      v.release = std::max(v.release, 0.001);
      // Stored even when a setting was bad, so that its note lines are not reported as undeclared
      // as well.
      voices[name] = v;
    } else if (head.back() == ':') {
      // A voice may have several note lines; each goes on from the beat where the previous one
      // stopped.
      auto voice = voices.find(head.substr(0, head.size() - 1));
      if (voice == voices.end()) {
        bad("no voice '" + head.substr(0, head.size() - 1) + "' declared before its notes");
        continue;
      }
      std::string token;
      while (words >> token) {
        if (token == "|") continue;  // bar lines are for the reader
        const size_t slash = token.find('/');
        std::optional<double> length = slash == std::string::npos ? std::nullopt : Length(token.substr(slash + 1));
        if (!length) {
          bad("'" + token + "' is not <pitch>/<length>");
          continue;
        }
        std::string pitches = token.substr(0, slash);
        // Splits a chord at "+". The limit includes the end of the text, so "C4+" yields an empty
        // last pitch and is reported.
        for (size_t start = 0; start <= pitches.size();) {
          size_t plus = std::min(pitches.find('+', start), pitches.size());
          std::optional<double> hz = Pitch(pitches.substr(start, plus - start));
          if (!hz) bad("'" + pitches.substr(start, plus - start) + "' is not a pitch (C4, F#5, Bb3 or R)");
          else if (*hz > 0) notes.push_back({&voice->second, *hz, voice->second.beat, *length});
          start = plus + 1;
        }
        // Moves on once per chord, not per pitch. A rest adds no note and only has this effect.
        voice->second.beat += *length;
      }
    } else {
      bad("unknown line '" + head + "' (tempo, voice or <voice>: notes)");
    }
  }
  // Reported only when nothing else was, because a faulty tempo line also leaves the tempo at 0.
  if (tempo == 0 && out.all().size() == reported) out.Add(file, 1, "the score needs a tempo line");
  double beats = 0;
  for (const auto& [name, v] : voices) beats = std::max(beats, v.beat);
  if (beats == 0 && out.all().size() == reported) out.Add(file, 1, "the score has no notes");
  // Must stay ahead of the rendering, which divides by the tempo and needs a loop that is not
  // empty.
  if (out.all().size() != reported) return std::nullopt;

  const double secondsPerBeat = 60.0 / tempo;
  // The longest voice is rounded up to whole bars of four beats: 10 beats become 12, which at
  // tempo 120 last 6 seconds.
  const size_t loop = size_t(std::ceil(std::ceil(beats / 4) * 4 * secondsPerBeat * kRate));
  std::vector<double> mix(loop, 0.0);
  // A fixed seed makes the noise the same each time a score is rendered.
  std::uint32_t noise = 1;
  for (const Note& n : notes) {
    const Voice& v = *n.voice;
    const double gate = n.length * secondsPerBeat;
    const size_t first = size_t(std::llround(n.start * secondsPerBeat * kRate));
    // Covers the release as well, so a note writes past its length in beats.
    const size_t count = size_t((gate + v.release) * kRate);
    for (size_t i = 0; i < count; ++i) {
      const double t = double(i) / kRate;
      const double phase = std::fmod(t * n.frequency, 1.0);
      // Tails past the end wrap round, so the loop joins without a gap.
      mix[(first + i) % loop] += Oscillator(v.wave, phase, noise) * Envelope(v, t, gate) * v.volume;
    }
  }
  double peak = 0;
  for (double s : mix) peak = std::max(peak, std::abs(s));
  // Only turns the mix down: a peak of 1.9 gives a gain of 0.5, a peak of 0.8 is left alone. No
  // sample then exceeds 0.95 of full scale, which fits 16 bits.
  const double gain = peak > 0.95 ? 0.95 / peak : 1.0;

  std::vector<std::int16_t> samples(loop);
  for (size_t i = 0; i < loop; ++i) samples[i] = std::int16_t(std::lround(mix[i] * gain * 32767));
  return samples;
}

}  // namespace pipeline
