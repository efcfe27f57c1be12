/*
 * Checks how the services settings are read, at two levels: Parse, which works on text and reports
 * an error string, and Load, which works on a file and reports through the log. Between them the
 * tests cover a missing, a partial, a wrongly typed, an oversized and a shipped file. Rejected
 * input must leave the defaults or the caller's values in place, and messages must name the faulty
 * key without quoting its value. Files are written to a scratch folder, except the shipped one,
 * which is read from the source tree.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ScratchFolder.h"
#include "services/ServicesSettings.h"

using services::ServicesSettings;

namespace {

// Loads the file and collects what was logged meanwhile.
ServicesSettings LoadLogged(const std::string& path, std::vector<std::string>& lines) {
  // SetSink hands back the sink it replaces. The new one holds a reference to the caller's
  // `lines`, so the old one is put back before returning, and later messages cannot reach a vector
  // that is gone.
  auto previous = platform::Log::SetSink([&lines](platform::LogLevel, std::string_view m) { lines.emplace_back(m); });
  ServicesSettings settings = ServicesSettings::Load(path);
  platform::Log::SetSink(std::move(previous));
  return settings;
}

TEST(ServicesSettingsTest, AMissingFileIsWrittenWithEmptyDefaults) {
  ScratchFolder folder;
  const ServicesSettings settings = ServicesSettings::Load(folder / "services.json");
  EXPECT_TRUE(settings.eventsEndpoint.empty());
  EXPECT_TRUE(settings.remoteConfig.baseUrl.empty());
  EXPECT_FALSE(settings.attribution.debug);
  // Parsing the written file again shows that the defaults Load writes are themselves acceptable
  // input.
  ServicesSettings reread;
  std::string error;
  ASSERT_TRUE(ServicesSettings::Parse(platform::ReadTextFile(folder / "services.json").value_or(""), reread, error))
      << error;
}

TEST(ServicesSettingsTest, ReadsWhatIsThereAndRefusesWrongKindsWithoutShowingValues) {
  std::string error;
  ServicesSettings s;
  ASSERT_TRUE(ServicesSettings::Parse(
      R"({"attribution":{"devKey":"k3y-Secret","appId":"id1","debug":true},
          "remoteConfig":{"baseUrl":"https://cfg.example.com","projectId":"p1","switchInter":"inter"}})",
      s, error));
  EXPECT_EQ(s.attribution.devKey, "k3y-Secret");
  EXPECT_TRUE(s.attribution.debug);
  // Keys left out are no error: `host` and `naturalKey` are absent from the text above and stay
  // empty.
  EXPECT_TRUE(s.attribution.host.empty());
  EXPECT_EQ(s.remoteConfig.projectId, "p1");
  EXPECT_EQ(s.remoteConfig.switchInter, "inter");
  EXPECT_TRUE(s.remoteConfig.naturalKey.empty());

  struct Case {
    const char* text;
    const char* error;
  };
  // Each text has one fault, and nested keys are reported by their dotted path. Several carry the
  // secret, even beside the faulty key, and since the whole message is compared, one that quoted
  // it would fail.
  const Case cases[] = {
      {"[1]", "not a JSON object"},
      {"{\"attribution\":\"k3y-Secret\"}", "\"attribution\" must be an object"},
      {"{\"attribution\":{\"devKey\":42}}", "\"attribution.devKey\" must be a text"},
      {"{\"attribution\":{\"devKey\":\"k3y-Secret\",\"debug\":\"yes\"}}",
       "\"attribution.debug\" must be true or false"},
      {"{\"eventsEndpoint\":[\"k3y-Secret\"]}", "\"eventsEndpoint\" must be a text"},
      {"{\"remoteConfig\":{\"projectId\":null}}", "\"remoteConfig.projectId\" must be a text"},
  };
  for (const Case& c : cases) {
    ServicesSettings out;
    // A marker set beforehand shows that a failed Parse leaves `out` as it was, even in the case
    // where `eventsEndpoint` is itself the faulty key.
    out.eventsEndpoint = "kept";
    EXPECT_FALSE(ServicesSettings::Parse(c.text, out, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(out.eventsEndpoint, "kept");
  }
}

TEST(ServicesSettingsTest, ADamagedFileIsLoggedLeftAloneAndNotUsed) {
  ScratchFolder folder;
  // Only `debug` is wrong, a number where true or false is needed. The key before it is well
  // formed, yet must come back empty: one fault discards the whole file, not just the faulty
  // entry.
  const std::string text = R"({"attribution":{"devKey":"k3y-Secret","debug":1}})";
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "services.json", text));
  std::vector<std::string> lines;
  const ServicesSettings settings = LoadLogged(folder / "services.json", lines);
  EXPECT_TRUE(settings.attribution.devKey.empty());
  // The text must be unchanged on disk, so defaults are not written over a damaged file as they
  // are for a missing one.
  EXPECT_EQ(platform::ReadTextFile(folder / "services.json").value_or(""), text);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"attribution.debug\" must be true or false"), std::string::npos);
  EXPECT_EQ(lines[0].find("k3y-Secret"), std::string::npos);
}

// A huge file is refused unread, as the other settings readers refuse
// theirs: valid JSON padded far past any real settings file.
TEST(ServicesSettingsTest, AFileLargerThanSettingsEverAreIsNotRead) {
  ScratchFolder folder;
  // The padding alone reaches the limit, and the 45 bytes of JSON around it push the file past it.
  // The `devKey` is valid and comes first, so an empty one afterwards shows that nothing was taken
  // from the file.
  std::string text = R"({"attribution":{"devKey":"big"},"padding":")";
  text.append(platform::kMaxSettingsFileBytes, 'x');
  text += "\"}";
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "services.json", text));
  std::vector<std::string> lines;
  const ServicesSettings settings = LoadLogged(folder / "services.json", lines);
  EXPECT_TRUE(settings.attribution.devKey.empty());
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("longer than"), std::string::npos);
}

// The web build ships its settings beside the page: the same file, the same
// defaults a first desktop run writes.
TEST(ServicesSettingsTest, TheWebBuildsShippedFileHoldsTheDefaults) {
  const auto text = platform::ReadTextFile(std::string(DOLLHOUSE_SOURCE_DIR) + "/web/page/services.json");
  ASSERT_TRUE(text);
  ServicesSettings shipped;
  std::string error;
  ASSERT_TRUE(ServicesSettings::Parse(*text, shipped, error)) << error;
  // Comparing both sides as written by ToJson leaves the shipped file's spacing and key order out
  // of it; only the values count.
  EXPECT_EQ(shipped.ToJson(), ServicesSettings{}.ToJson());
}

}  // namespace
