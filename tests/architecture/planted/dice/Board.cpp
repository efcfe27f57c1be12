#include "dice/Board.h"

#include "dressup/DressPanel.h"
#include "foundation/panels/PanelBase.h"
