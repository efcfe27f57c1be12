#include "platform/files/Durability.h"

namespace platform {

void KeepDataFolder() {}

}  // namespace platform
