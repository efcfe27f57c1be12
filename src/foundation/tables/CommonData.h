#pragma once
// The common configuration tables, loaded once at start-up and read for the
// whole run. The player's progress is PlayerProgress; what one screen hands
// another lives in its own folder's run cache.
#include <string>
#include <string_view>

#include "foundation/core/SingleTon.h"
#include "foundation/tables/BookJsonObject.h"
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

namespace foundation {

class CommonData : public SingleTon<CommonData> {
 public:
  // Loads the common tables in their fixed order.
  void InitCommonTable();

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
};

}  // namespace foundation
