#pragma once
#include "platform/core/Log.h"
#include "room/RoomPanel.h"
