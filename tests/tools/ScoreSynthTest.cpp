#include <gtest/gtest.h>

#include "pipeline/ScoreSynth.h"

using pipeline::Diagnostics;
using pipeline::ScoreSynth;

namespace {

TEST(ScoreSynth, LoopLastsWholeBarsAndTailsWrapRound) {
  // Seven beats at 120 bpm round up to two bars, 4 s. The last note ends at
  // 3.5 s; its 1 s release runs past the end and must sound at the start.
  Diagnostics out;
  auto samples = ScoreSynth::Synthesise(
      "# test\ntempo 120\nvoice a wave=sine release=1\na: R/1 R/2 A4/4\n", "s.score", out);
  ASSERT_TRUE(samples) << (out.empty() ? "" : out.all()[0].Text());
  EXPECT_EQ(samples->size(), 4u * ScoreSynth::kRate);
  int loudest = 0;
  for (size_t i = 0; i < 2000; ++i) loudest = std::max(loudest, std::abs(int((*samples)[i])));
  EXPECT_GT(loudest, 1000);
  // After the wrapped tail, only the rest.
  EXPECT_EQ((*samples)[22050], 0);
}

TEST(ScoreSynth, BadLinesAreReportedWithTheirNumbers) {
  Diagnostics out;
  EXPECT_FALSE(ScoreSynth::Synthesise("tempo 120\nvoice a wave=organ\nb: C4/4\na: H4/4 C4/3\nloud\n", "s.score", out));
  std::vector<std::string> texts;
  for (const auto& d : out.all()) texts.push_back(d.Text());
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "s.score:2: unknown wave 'organ'",
                       "s.score:3: no voice 'b' declared before its notes",
                       "s.score:4: 'H4' is not a pitch (C4, F#5, Bb3 or R)",
                       "s.score:4: 'C4/3' is not <pitch>/<length>",
                       "s.score:5: unknown line 'loud' (tempo, voice or <voice>: notes)",
                   }));
}

}  // namespace
