#pragma once
// The open suit book's cells by theme group and its theme tabs, which the
// tabs and the cells look each other up in. The book fills them while it is
// built and clears both when it closes, so no pointer outlives its cell.
#include <map>
#include <vector>

#include "foundation/core/RunCache.h"

namespace collection {

class BookItem;
class BookGroupItem;

struct BookCells : foundation::RunCache<BookCells> {
  std::map<int, std::vector<BookItem*>> BookDict;
  std::map<int, BookGroupItem*> BookGroupButtonArr;
};

}  // namespace collection
