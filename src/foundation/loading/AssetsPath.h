/*
 * Gathers the content's text keys in one struct of compile-time constants, so code can name a
 * panel, template or table without repeating the literal. The values are what has to match the
 * content, letter for letter; the constant names are free to differ and in several places do.
 * Nothing here checks that a name exists, so a wrong value shows up when the asset is asked for.
 */
#pragma once
// Names of panels, object templates and tables, as the content names them.
namespace foundation {

// The members are static, so no object is needed. They are plain char pointers: comparing two with
// == compares addresses, so turn one into a std::string or std::string_view to compare the text.
struct AssetsPath {
  // Panels (their PanelPath).
  static constexpr const char* Toast = "Toast";
  // LoadingPanel::OnInit writes the same text as a literal for its PanelPath, so a rename has to
  // touch both places.
  static constexpr const char* LoadingPanel = "LoadingPanel";
  // The value repeats "Dice", as the next one does; the constant's own name is not the key.
  static constexpr const char* DiceStartPanel = "DiceDiceStartPanel";
  static constexpr const char* DicePanel = "DiceDicePanel";
  static constexpr const char* LuckyPanel = "DiceLuckyPanel";
  static constexpr const char* AddappointPanel = "AddappointPanel";
  static constexpr const char* AddappointAdsPanel = "AddappointAdsPanel";
  // Ends in "Window" in the content although the constant ends in "Panel".
  static constexpr const char* AdsCongratulaPanel = "AdsCongratulaWindow";
  static constexpr const char* BookPanel = "BookPanel";
  static constexpr const char* BookRewardPanel = "BookRewardPanel";
  static constexpr const char* BookRewardSuitPanel = "BookRewardSuitPanel";
  static constexpr const char* RoomPanel = "RoomPanel";
  static constexpr const char* TurnPanel = "TurnPanel";
  static constexpr const char* TurnRewardPanel = "TurnRewardPanel";
  static constexpr const char* WishPanel = "WishPanel";
  static constexpr const char* WishDetailsPanel = "WishDetailsPanel";
  static constexpr const char* WishRewardPanel = "WishRewardPanel";
  static constexpr const char* SigninPanel = "SigninPanel";
  static constexpr const char* TaskPanel = "TaskPanel";
  static constexpr const char* AirPanel = "AirPanel";
  static constexpr const char* CollectTextPanel = "CollectTextPanel";
  static constexpr const char* WordRewardPanel = "WordRewardPanel";
  static constexpr const char* DetailsPanel = "DetailsPanel";
  static constexpr const char* TestPrincessPanel = "TestPrincessPanel";
  // Starts with a small letter, unlike the other panel values.
  static constexpr const char* ResultPrincessPanel = "resultPrincessPanel";
  static constexpr const char* PrincessRewarPanel = "PrincessRewarPanel";

  // Object templates.
  static constexpr const char* ClickPtc = "clickPtc";
  static constexpr const char* RoleItem = "RoleItem";
  static constexpr const char* AddImage = "AddImage";
  static constexpr const char* ColorItem = "ColorItem";
  static constexpr const char* RoomItem = "RoomItem";
  static constexpr const char* RoomChatItem = "RoomChatItem";
  static constexpr const char* RoomRole = "RoomRole";
  static constexpr const char* RoomRoleItem = "RoomRoleItem";
  static constexpr const char* RoomGridRole = "RoomGridRole";
  static constexpr const char* RoomGridBodyItem = "RoomGridBodyItem";
  static constexpr const char* RoomGridItem = "RoomGridItem";
  static constexpr const char* RoomBodyVerticalItem = "RoomBodyVerticalItem";
  static constexpr const char* RoomVerticalItem = "RoomVerticalItem";
  static constexpr const char* RoomHorizontalItem = "RoomHorizontalItem";

  // Tables.
  static constexpr const char* Dressup = "deploy_dressup";
  // LoadingPanel reports a bad background range under this table name.
  static constexpr const char* Global = "global";
  static constexpr const char* DressPath = "filepath";
  static constexpr const char* RoomPath = "roomfilepath";
  static constexpr const char* Color = "total_color";
  static constexpr const char* Suit = "deploy_shopsuit";
  static constexpr const char* Book = "deploy_book";
  static constexpr const char* Signin = "signin";
  // An index of languages and not the texts themselves: the jsonName of a row names the table that
  // LanguageManager then loads.
  static constexpr const char* Language = "default_language";
  static constexpr const char* Wish = "wish";
  static constexpr const char* WishRewards = "wishrewards";
  // Easily confused with TaskList: this one is "task", that one "tasklist".
  static constexpr const char* Collect = "task";
  static constexpr const char* Room = "deploy_room";
  static constexpr const char* DiceMap = "sieve_map";
  static constexpr const char* DiceDress = "proportion_dressup";
  static constexpr const char* TaskList = "tasklist";
  // From here on the value shares no word with its constant, so search the content for "infanta"
  // and "draw".
  static constexpr const char* Princess = "infanta";
  static constexpr const char* Turn = "draw";
};

}  // namespace foundation
