#pragma once
// The studio's browser games. A desktop has no embedded web view, so the
// panel shows a card in "webView" (the game's picture and name, an open
// button) and the open button hands the address to the system browser
// through the parental gate. Opened with "Game" for the hub, anything else
// ("MakerUp") for the make-up game; "ban/backBtn" switches to the avatar
// game and "ban/closeBtn" closes. The music is off while the panel exists.
#include <optional>
#include <string>

#include "foundation/panels/PanelBase.h"
#include "foundation/ports/BannerHold.h"

namespace outreach {

struct WebGamesSite {
  std::string host;  // "https://games.example", no path
  std::string makeUpSlug, avatarSlug;
};

class H5GamePanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "H5GamePanel";
  static constexpr int kHubName = 11041, kMakeUpName = 11042, kAvatarName = 11043;

  static inline WebGamesSite site;

  static std::string HubUrl(const WebGamesSite& site);
  static std::string MakeUpUrl(const WebGamesSite& site);
  static std::string AvatarUrl(const WebGamesSite& site);

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;
  void OnDestroy() override;

  void OnLoaded();
  void BackBtnCallBack();
  void CloseBtnCallBack();
  void OpenInBrowser();

  const std::string& url() const { return m_Url; }

 private:
  void ShowCard(int nameId);

  std::string bodyModel;
  bool GameMusic = false;
  std::string m_Url;
  // The advert banner would cover the game.
  std::optional<foundation::ports::BannerHold> bannerHold_;
};

}  // namespace outreach
