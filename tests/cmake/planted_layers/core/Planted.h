#pragma once
// Planted: the lowest layer reaching up into the store.
#include "foundation/store/Kept.h"
