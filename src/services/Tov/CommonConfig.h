#pragma once
// The remote configuration: once per run it asks the studio's service
// (GET baseUrl + "/api/tovara/game/config/v1/{projectId}/prefix", 5 s
// time-out, two attempts 2 s apart) and keeps the entries of the running
// build version as lists of texts. A valid answer replaces the whole
// configuration and is written to "remote_config.json" in the data folder;
// at start that file is read, so the accessors answer offline too. An
// answer that is not valid changes nothing. ConfigComplete goes out on the
// game's bus when an answer is taken, and once more 5 s after start if none
// was by then. No screen depends on a value, so the game plays on without.
#include <optional>
#include <string>
#include <vector>

#include "platform/http/Http.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "services/ServicesSettings.h"
#include "services/Tov/ConfigBody.h"

namespace services::Tov {

class CommonConfig : public platform::Behaviour {
 public:
  static constexpr const char* kPath = "/api/tovara/game/config/v1/{0}/prefix";
  static constexpr const char* kCacheFile = "remote_config.json";

  static inline CommonConfig* instance = nullptr;
  static CommonConfig* GetInstance() { return instance; }

  // Puts a CommonConfig on a new node "CommonConfig" under `parent`.
  static CommonConfig& Create(platform::Node& parent, const RemoteConfigSettings& settings);
  explicit CommonConfig(const RemoteConfigSettings& settings);

  std::string baseUrl;
  std::string url;
  int defaultTimeout = 5;
  int defaultTryCount = 2;
  std::optional<ConfigMap> commonConfigDataDic;
  bool isSucceed = false;
  std::string projectId, NaturalKey, BuyerKey, SwitchInter;
  // Seconds between the two attempts.
  double retryDelay = 2;
  // See HttpRequest (tests only).
  std::string extraCaFile;

  const ConfigMap* GetCommonConfigDatas() const { return commonConfigDataDic ? &*commonConfigDataDic : nullptr; }
  // Null when there is no configuration, the key is missing or its list is empty.
  const std::vector<std::string>* GetNaturalConfig() const;
  const std::vector<std::string>* GetBuyerConfig() const;
  const std::vector<std::string>* GetSwitchInter() const;
  // The desktop cannot tell the network kind: it says so and answers true.
  bool IsNetworkReachability() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  const std::vector<std::string>* Find(const std::string& suffix) const;
  std::string CachePath() const;
  void LoadCache();
  // The address, or "" (logged) when nothing may be asked.
  std::string RequestUrl() const;
  void Get();
  void Answered(const platform::HttpResponse& response);
  void AnalysisCommonConfig(const std::string& text);

  platform::HttpHandle request_ = 0;
  platform::RoutineHandle retry_, fallback_;
};

}  // namespace services::Tov
