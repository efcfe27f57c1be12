#include "room/RoomGridBodyItem.h"

#include "foundation/loading/AssetsPath.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/localization/TextFormat.h"
#include "foundation/panels/DressOpenType.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"
#include "foundation/save/LocalDataManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "foundation/loading/Assets.h"
#include "room/RoomData.h"
#include "room/RoomGridRole.h"
#include "room/RoomMoveItem.h"
#include "room/RoomPanel.h"

namespace room {

namespace {
void OnTap(platform::Node* node, std::function<void()> action) {
  if (auto* button = node ? node->Get<platform::ui::Button>() : nullptr) button->AddClickListener(std::move(action));
}
}  // namespace

RoomGridBodyItem::RoomGridBodyItem(platform::Node& transform, foundation::LocalRoleData data, bool readable)
    : transform_(transform), localRoleData_(std::move(data)) {
  OnTap(transform.Find("Delete"), [this] { Delete(); });
  // A doll whose file cannot be read keeps a cell with no picture, so she
  // can be seen and deleted; nothing may write over her file.
  if (!readable) {
    if (platform::Node* field = transform.Find("InputField")) field->SetActive(false);
    if (platform::Node* edit = transform.Find("Edit")) edit->SetActive(false);
    return;
  }
  if (platform::Node* player = transform.Find("Player")) {
    if (platform::Node* thumb = foundation::InstantiateTemplate(foundation::AssetsPath::RoomGridRole, *player))
      thumb->Add<RoomGridRole>().CreateRole(localRoleData_);
  }
  if (platform::Node* field = transform.Find("InputField")) inputName_ = field->Get<platform::ui::InputField>();
  if (inputName_) {
    // Showing her name is no edit: a name longer than the field stays whole
    // in her file until the player changes it.
    inputName_->SetTextWithoutNotify(localRoleData_.NickName);
    inputName_->AddValueChangedListener([this](const std::string& text) { ChangeNickName(text); });
    // A name left empty is her default one again, never a blank label.
    inputName_->AddEndEditListener([this](const std::string& text) {
      if (text.empty())
        inputName_->SetText(foundation::FormatText(foundation::LanguageManager::Instance().Text(kDefaultNameText),
                                                   {std::to_string(localRoleData_.SaveNameID)}));
    });
  }
  OnTap(&transform, [this] { AddRoomPlayer(); });
  OnTap(transform.Find("Edit"), [this] { Edit(); });
}

void RoomGridBodyItem::AddRoomPlayer() {
  RoomPanel* panel = RoomPanel::_instance;
  if (!panel) return;
  if (!RoomData::CreateRoomItem(localRoleData_.SaveNameID)) {
    foundation::PanelController::Instance().Open("Toast", {foundation::ToastType::LangID, kLimitText});
    return;
  }
  if (RoomMoveItem* doll = panel->PlaceDoll(localRoleData_)) {
    doll->SetOffset();
    panel->FitNewDoll(*doll);
  } else
    RoomData::ReturnRoomItem(localRoleData_.SaveNameID);
}

void RoomGridBodyItem::ChangeNickName(const std::string& text) {
  if (text == localRoleData_.NickName) return;
  localRoleData_.NickName = text;
  foundation::LocalDataManager::Instance().SaveDoll(localRoleData_);
}

void RoomGridBodyItem::Delete() {
  if (RoomPanel* panel = RoomPanel::_instance) panel->AskDeleteRole(*this);
}

void RoomGridBodyItem::DeleteNow() {
  transform_.Destroy();
  // The doll's last version stays in the backup folder.
  foundation::LocalDataManager::Instance().DeleteDoll(localRoleData_.SaveNameID);
}

void RoomGridBodyItem::Edit() {
  auto& panels = foundation::PanelController::Instance();
  panels.SwitchTo(RoomPanel::kName, "DressPanel", {foundation::DressOpenType::Edit, localRoleData_.SaveNameID});
}

}  // namespace room
