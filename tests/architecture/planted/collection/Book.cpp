#include "collection/Book.h"

#include "dressup/OwnedItems.h"
