#pragma once
// What the whole run shares: the common configuration tables (loaded once at
// start-up), the player progress record, and a few lookups and flags that
// screens hand to each other.
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/SingleTon.h"
#include "foundation/tables/BookJsonObject.h"
#include "foundation/tables/CacheRewardClass.h"
#include "foundation/tables/ColoObject.h"
#include "foundation/tables/CollectTable.h"
#include "foundation/tables/DressJsonObject.h"
#include "foundation/tables/GlobalJsonObject.h"
#include "foundation/tables/LanguageInfoJsonObject.h"
#include "foundation/tables/LanguageJsonObject.h"
#include "foundation/tables/PathJsonObject.h"
#include "foundation/tables/SigninTable.h"
#include "foundation/tables/SuitJsonObject.h"
#include "foundation/tables/Table.h"
#include "foundation/tables/WishItemTable.h"
#include "foundation/tables/WishSuitTable.h"

namespace collection {
class BookItem;
class BookGroupItem;
}  // namespace collection

namespace foundation {

class GameData;

class CommonData : public SingleTon<CommonData> {
 public:
  CommonData();
  ~CommonData();

  // Loads the common tables, then initialises the progress record.
  void Init();
  // Loads the common tables in their fixed order.
  void InitCommonTable();

  // The progress record, created on first use.
  foundation::GameData& GameData();

  // The integer in param1 of a "global" entry the code relies on. Raises
  // platform::Error when the entry is missing and FormatError when it is
  // not an integer; where the entry may be absent or bad, use GlobalParams.
  int GlobalInt(std::string_view stringID) const;

  Table<int, DressJsonObject> DressTableData;              // "deploy_dressup"
  Table<std::string, GlobalJsonObject> GlobalTable;        // "global"
  Table<int, PathJsonObject> DressPath;                    // "filepath", keyed by BigEquipType
  Table<int, PathJsonObject> RoomPath;                     // "roomfilepath", keyed by RoomMoveType
  Table<int, ColoObject> BodyColor;                        // "total_color"
  Table<int, SuitJsonObject> SuitTable;                    // "deploy_shopsuit"
  Table<int, BookJsonObject> BookTable;                    // "deploy_book"
  Table<int, SigninTable> SigninTypeTable;                 // "signin"
  Table<int, LanguageInfoJsonObject> LanguageTable;        // "default_language"
  Table<int, foundation::WishItemTable> WishItemTable;     // "wish"
  Table<int, foundation::WishSuitTable> WishSuitTable;     // "wishrewards"
  Table<int, CollectTable> CollectTextTable;               // "task"
  Table<int, LanguageJsonObject> LanguageData;             // the player's language

  int currentSaveID = 0;          // save slot of the doll being edited
  bool isFirstOpenDress = true;   // the dress-up screen has not been opened this run
  std::queue<CacheRewardClass> CacheReward;  // won items the reward window shows next
  int TaskIndex = 0;              // done tasks, counted by the task screen
  std::map<int, bool> UnLockWishDict;        // items won from wishes
  std::vector<foundation::WishItemTable> CurrentWishItemList;      // drawable this week
  std::vector<foundation::WishItemTable> CurrentRareWishItemList;  // drawable this week, rare
  // The open suit book's entries and theme tabs by theme group; the book
  // owns them and clears both maps when it closes.
  std::map<int, std::vector<collection::BookItem*>> BookDict;
  std::map<int, collection::BookGroupItem*> BookGroupButtonArr;

 private:
  std::unique_ptr<foundation::GameData> gameData_;
};

}  // namespace foundation
