/*
 * Fetches the remote configuration, keeps it in memory and answers lookups by build version and
 * key. Awake fills the map from the saved copy; Start then builds the address, sends the request
 * and arms a five-second timer. Answered either hands the body to AnalysisCommonConfig or
 * schedules another Get until the tries run out. The accessors read that one map through Find,
 * whichever source filled it. The pointers they return must not be kept, because the next valid
 * answer replaces the map.
 */
#include "services/Tov/CommonConfig.h"

#include <algorithm>
#include <cctype>

#include "foundation/events/EventCenter.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/http/ServiceUrl.h"
#include "platform/scene/Node.h"
#include "services/Tov/CommonConfigEvent.h"
#include "services/Tov/CurrentBundleVersion.h"

namespace services::Tov {

using platform::Log::Error;
using platform::Log::Info;

namespace {

// The id goes into the address's path: nothing that could change it.
bool IsPlainId(const std::string& id) {
  // "." and ".." pass the character test but are path steps, so they are refused by name. The
  // lambda takes unsigned char because isalnum is undefined for negative values.
  return !id.empty() &&
         std::all_of(id.begin(), id.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; }) &&
         id != "." && id != "..";
}

std::string Joined(const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + values[i];
  return text;
}

}  // namespace

CommonConfig& CommonConfig::Create(platform::Node& parent, const RemoteConfigSettings& settings) {
  return parent.AddChild("CommonConfig")->Add<CommonConfig>(settings);
}

CommonConfig::CommonConfig(const RemoteConfigSettings& settings)
    : baseUrl(settings.baseUrl),
      projectId(settings.projectId),
      NaturalKey(settings.naturalKey),
      BuyerKey(settings.buyerKey),
      SwitchInter(settings.switchInter) {}

void CommonConfig::Awake() {
  instance = this;
  // Before anyone can ask, so the saved copy answers from the first frame.
  LoadCache();
}

void CommonConfig::OnDestroy() {
  // The request's callback captures `this`, so it must not run once the component is gone. Zero
  // means no request is under way.
  if (request_) node().scene().engine()->http().Cancel(request_);
  request_ = 0;
  // A newer CommonConfig may have taken over `instance` in its Awake; then it stays.
  if (instance == this) instance = nullptr;
}

std::string CommonConfig::CachePath() const {
  return node().scene().engine()->paths().persistentData + "/" + kCacheFile;
}

const std::vector<std::string>* CommonConfig::Find(const std::string& suffix) const {
  if (!commonConfigDataDic) return nullptr;
  // Version "100" and suffix "natural" look up "100_natural". An empty list counts as missing,
  // which is why GetSwitchInter may take front() of a non-null result.
  const auto found = commonConfigDataDic->find(CurrentBundleVersion::version + "_" + suffix);
  return found == commonConfigDataDic->end() || found->second.empty() ? nullptr : &found->second;
}

const std::vector<std::string>* CommonConfig::GetNaturalConfig() const { return Find(NaturalKey); }
const std::vector<std::string>* CommonConfig::GetBuyerConfig() const { return Find(BuyerKey); }

const std::vector<std::string>* CommonConfig::GetSwitchInter() const {
  Info("获取插屏动态配置111");
  if (commonConfigDataDic) Info("获取动态配置插屏开关");
  const std::vector<std::string>* value = Find(SwitchInter);
  if (value) Info("动态插屏开关：" + value->front());
  return value;
}

bool CommonConfig::IsNetworkReachability() const {
  Info("The network kind is not known on the desktop; updating anyway");
  return true;
}

void CommonConfig::Start() {
  if (!projectId.empty()) Info(projectId);
  url = RequestUrl();
  if (!url.empty()) Get();
  IsNetworkReachability();
  // Armed even when no request was sent, so listeners hear ConfigComplete without a service too.
  // Loading the saved copy does not set isSucceed and so does not silence it. A success after
  // these 5 s broadcasts again, so listeners must cope with two events.
  fallback_ = node().scene().engine()->routines().Invoke(
      node(),
      [this] {
        if (isSucceed) return;
        Info("请求没有回来");
        foundation::EventCenter::Broadcast(CommonConfigEvent::ConfigComplete);
      },
      5);
}

std::string CommonConfig::RequestUrl() const {
  if (baseUrl.empty() || projectId.empty()) {
    Info("Remote configuration: no service set; nothing is requested");
    return {};
  }
  if (!IsPlainId(projectId)) {
    Error("Remote configuration: the project id may hold only letters, digits, '-', '_' and '.'; nothing is requested");
    return {};
  }
  if (!platform::IsAllowedServiceUrl(baseUrl)) {
    Error("Remote configuration: the address is refused (only https, or http on this machine); nothing is requested");
    return {};
  }
  std::string path = kPath;
  // The 3 is the length of "{0}": project id "demo" gives
  // "/api/tovara/game/config/v1/demo/prefix". kPath must keep the marker, or replace would throw.
  path.replace(path.find("{0}"), 3, projectId);
  // kPath starts with "/", so trailing slashes are dropped here to avoid a double one.
  std::string base = baseUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + path;
}

void CommonConfig::LoadCache() {
  const std::string path = CachePath();
  std::optional<std::string> text = platform::ReadTextFile(path, platform::kMaxSettingsFileBytes);
  // The map stays unset, and the accessors return null until an answer is taken.
  if (!text) return;
  ConfigBody::Result cached = ConfigBody::Read(*text, CurrentBundleVersion::version);
  if (cached.fault != ConfigBody::Fault::None) {
    Error("Remote configuration: the saved copy " + path + " is damaged (" + cached.reason + "); not used");
    return;
  }
  commonConfigDataDic = std::move(cached.entries);
  Info("Remote configuration: " + std::to_string(commonConfigDataDic->size()) + " entries from the saved copy");
}

void CommonConfig::Get() {
  // The count goes 2, 1, 0: two calls send a request, and the third, scheduled by the second
  // failure, ends the chain. The empty text it passes on changes nothing, so completion is left to
  // the timer from Start.
  const int t = defaultTryCount--;
  if (t <= 0) {
    AnalysisCommonConfig("");
    return;
  }
  platform::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = defaultTimeout;
  request.headers = {{"Content-Type", "application/json;charset=utf-8"}};
  request.maxBodyBytes = ConfigBody::kMaxBytes;
  request.extraCaFile = extraCaFile;
  request_ =
      node().scene().engine()->http().Get(std::move(request), [this](const platform::HttpResponse& r) { Answered(r); });
}

void CommonConfig::Answered(const platform::HttpResponse& response) {
  // The request is over, so OnDestroy must no longer cancel this handle.
  request_ = 0;
  // Another success code, such as 204, counts as a failure and is retried. A 200 whose body proves
  // invalid is not.
  if (response.ok() && response.code == 200) {
    AnalysisCommonConfig(std::string(response.body.begin(), response.body.end()));
    return;
  }
  Error("请求配置失败，responseCode:" + std::to_string(response.code));
  if (!response.message.empty()) platform::Log::Warn("Remote configuration: " + response.message);
  // Straight away the second attempt would meet the same trouble.
  retry_ = node().scene().engine()->routines().Invoke(
      node(), [this] { Get(); }, retryDelay);
}

void CommonConfig::AnalysisCommonConfig(const std::string& text) {
  if (text.empty()) return;
  ConfigBody::Result result = ConfigBody::Read(text, CurrentBundleVersion::version);
  switch (result.fault) {
    case ConfigBody::Fault::None:
      break;
    case ConfigBody::Fault::NotConfig:
      Error("Remote configuration: the answer is not a configuration (" + result.reason + "); kept what we had");
      return;
    case ConfigBody::Fault::BadCode:
      Error("配置获取失败，错误码：" + result.code);
      return;
    case ConfigBody::Fault::BadData:
      Error("配置解析失败，请检查配置格式");
      platform::Log::Warn("Remote configuration: " + result.reason + "; kept what we had");
      return;
  }
  // The map and isSucceed are set before the broadcast, so listeners already read the new values
  // and the timer from Start stays quiet.
  commonConfigDataDic = std::move(result.entries);
  isSucceed = true;
  // Saves the whole answer, not the filtered entries, so LoadCache can read it with the same
  // parser and pick the entries of whatever build version is then running.
  platform::WriteFileAtomically(CachePath(), text);
  Info("config Count:" + std::to_string(commonConfigDataDic->size()));
  for (const auto& [key, values] : *commonConfigDataDic)
    Info("common config******** key:" + key + "  value:" + Joined(values));
  foundation::EventCenter::Broadcast(CommonConfigEvent::ConfigComplete);
}

}  // namespace services::Tov
