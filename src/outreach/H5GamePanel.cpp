/*
 * Chooses a web address from the site settings, shows the matching card and passes the address to
 * the links port when the player taps open. m_Url is the shared state: OnShow and BackBtnCallBack
 * set it, then OnLoaded shows or hides the open button by it. An empty address means there is
 * nothing to open.
 */
#include "outreach/H5GamePanel.h"

#include <functional>

#include "foundation/events/EventCenter.h"
#include "foundation/events/EventType.h"
#include "foundation/ports/Links.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "platform/core/Log.h"
#include "platform/http/ServiceUrl.h"
#include "platform/scene/Node.h"

namespace outreach {

namespace {

// Only the configured https site is ever opened.
std::string OnSite(const WebGamesSite& site, const std::string& path) {
  // rfind from position 0 is a prefix test. A host failing any check gives an empty address.
  if (site.host.empty() || site.host.rfind("https://", 0) != 0 || !platform::IsAllowedServiceUrl(site.host)) return {};
  return site.host + path;
}

}  // namespace

std::string H5GamePanel::HubUrl(const WebGamesSite& site) { return OnSite(site, "/dol"); }
std::string H5GamePanel::MakeUpUrl(const WebGamesSite& site) {
  return site.makeUpSlug.empty() ? std::string() : OnSite(site, "/game/" + site.makeUpSlug + "/play?dol");
}
std::string H5GamePanel::AvatarUrl(const WebGamesSite& site) {
  return site.avatarSlug.empty() ? std::string() : OnSite(site, "/" + site.avatarSlug);
}

void H5GamePanel::OnInit() {
  PanelPath = kName;
  readAloud = false;
  isLoading = true;
  cacheType = foundation::CacheType::RealTime;
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void H5GamePanel::Inited() {
  Wire("ban/closeBtn", [this] { CloseBtnCallBack(); });
  Wire("ban/backBtn", [this] { BackBtnCallBack(); });
  Wire("webView/card/open", [this] { OpenInBrowser(); });
  bannerHold_.emplace();
  // Remembers the player's setting so that OnDestroy broadcasts it back; music that was switched
  // off stays off afterwards.
  GameMusic = foundation::PlayerProgress::Instance().GameData().MusicSwitch();
  foundation::EventCenter::Broadcast(foundation::EventType::Music, false);
}

void H5GamePanel::OnShow(const foundation::PanelArgs& para) {
  // Only a std::string argument matches; a plain character pointer would count as empty and lead
  // to the make-up game.
  bodyModel = !para.empty() && para[0].type() == typeid(std::string) ? std::any_cast<std::string>(para[0]) : "";
  const bool hub = bodyModel == "Game";
  m_Url = hub ? HubUrl(site) : MakeUpUrl(site);
  ShowCard(hub ? kHubName : kMakeUpName);
  OnLoaded();
}

void H5GamePanel::OnDestroy() {
  // Ends the hold taken in Inited, so the banner is held back only for the panel's lifetime.
  bannerHold_.reset();
  foundation::EventCenter::Broadcast(foundation::EventType::Music, GameMusic);
}

void H5GamePanel::OnLoaded() {
  if (m_Url.empty()) platform::Log::Warn("Web games: no https site configured (services.json outreach.webGames)");
  if (platform::Node* open = FindNode("webView/card/open")) open->SetActive(!m_Url.empty());
}

void H5GamePanel::BackBtnCallBack() {
  // Replaces the address as well as the card, so the open button now leads to the avatar game.
  m_Url = AvatarUrl(site);
  ShowCard(kAvatarName);
  OnLoaded();
}

void H5GamePanel::CloseBtnCallBack() { Close(); }

void H5GamePanel::OpenInBrowser() {
  if (!m_Url.empty()) foundation::ports::Links::Get().Open(m_Url);
}

void H5GamePanel::ShowCard(int nameId) {
  SetText("webView/card/name", nameId);
}

}  // namespace outreach
