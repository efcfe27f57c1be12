#pragma once
// The cross-promotion manager: on its first frame it asks the studio's
// service for the games to promote (by publisher account and region),
// downloads their icons, at most four at a time, and, once every download
// has finished (well or not) with at least one icon, may open the wall by
// itself: only when the title asked for it, the title is on screen and no
// window is open. The wall's button opens it at any time.
#include <string>
#include <vector>

#include "outreach/IconList.h"
#include "outreach/OutreachSettings.h"
#include "platform/core/Sprite.h"
#include "platform/http/Http.h"
#include "platform/scene/Component.h"

namespace platform {
class Engine;
class Node;
}  // namespace platform

namespace outreach {

enum class AccountType : int { Quillet = 1, Pomi = 2, Zanta = 3, Hevrin = 4 };

class MatrixManager : public platform::Behaviour {
 public:
  static constexpr double kTimeoutSeconds = 10;
  static constexpr std::size_t kMaxIconBytes = 512 * 1024;
  static constexpr int kMaxIconSide = 512;
  static constexpr int kMaxDownloads = 4;
  static constexpr const char* kRussiaConfig = "Russia-All";

  struct Icon {
    std::string packageName;
    platform::Sprite sprite;  // invalid until loaded, and for good when the download failed
  };

  static inline MatrixManager* Instance = nullptr;
  static MatrixManager& Create(platform::Node& parent, platform::Engine& engine, OutreachSettings settings);

  MatrixManager(platform::Engine& engine, OutreachSettings settings);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The list address of this build's publisher; empty when there is none.
  std::string SelectUrl() const;
  void PostRequest(const std::string& url, const std::string& configType);
  void AnalyzeJson();
  void ShowMatrixPanel();

  const std::vector<Icon>& iconDict() const { return iconDict_; }
  int iconCount() const { return int(iconDict_.size()); }
  int finishedCount() const { return finished_; }
  const std::string& configType() const { return configType_; }
  const std::string& DownloadText() const { return downloadText_; }

  // Trusted on top of the system's certificates; for loopback tests only.
  std::string extraCaFile;

 private:
  void CreateIcon();
  void StartNextDownloads();
  void IconFinished(std::size_t index, const platform::HttpResponse& response);
  bool MayAutoShow() const;

  platform::Engine& engine_;
  OutreachSettings settings_;
  std::string configType_;
  std::string downloadText_;
  std::vector<IconEntry> entries_;
  std::vector<Icon> iconDict_;
  std::vector<platform::HttpHandle> requests_;
  std::size_t nextDownload_ = 0;
  int running_ = 0;
  int finished_ = 0;
};

}  // namespace outreach
