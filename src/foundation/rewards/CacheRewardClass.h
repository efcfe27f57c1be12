#pragma once
// A won dress item waiting to be shown by the reward window.
namespace foundation {

struct CacheRewardClass {
  int bigType = 0;  // the item's category
  int id = 0;       // the item's id
};

}  // namespace foundation
