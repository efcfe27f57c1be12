#pragma once
// A dress item of "deploy_dressup": its category, slot, layer, animation and name.
#include "foundation/tables/JsonBase.h"
#include "foundation/tables/RecordInfo.h"
#include "foundation/tables/TableEnums.h"

namespace foundation {

struct DressJsonObject : JsonBase {
  BigEquipType BigEquipTypeID{};
  bool isShowStore = false;
  short SmallEquipType = 0;
  short layerIndex01 = 0;
  bool isNew = false;
  bool isUnlock = false;
  AnimType aminType{};
  float tim_Delay = 0;
  int num_frames = 0;
  float tim_frames = 0;
  int loop_Sum = 0;
  short colorId = 0;
  int namelang = 0;  // language id of the item's name

  static const RecordInfo& Info();
};

}  // namespace foundation
