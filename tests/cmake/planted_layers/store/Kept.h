#pragma once
// Allowed on its own (the store sits above core); with Planted.h it closes a loop.
#include "foundation/core/Planted.h"
