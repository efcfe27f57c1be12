#pragma once
// One suit of the book: its cover, its piece count ("Count": pieces the
// wardrobe shows / pieces of the suit), and either the way to get it
// ("ToBuy": adverts, or the sign-in, task or wish screen) or, once owned,
// "OneDress", which dresses the doll in the whole suit.
#include <string>

#include "foundation/tables/BookJsonObject.h"
#include "platform/scene/NodeRef.h"

namespace platform {
class Node;
namespace ui {
class Image;
}
}  // namespace platform

namespace dressup {
struct OwnedItems;
}

namespace collection {

class BookPanel;

class BookItem {
 public:
  // How a suit is won; the first that matches decides.
  enum class Kind { Signin, Task, Wish, Advert };
  static constexpr int kAdvertGold = 100;
  static constexpr double kWindowDelay = 0.2;

  // `transform` is an instance of the "BookItem" template in `book`; an
  // owned suit's cell moves to the book's owned list.
  BookItem(platform::Node& transform, const foundation::BookJsonObject& record, BookPanel& book);

  static Kind KindOf(int bookId);

  // Progress line, piece count and owned state, from the stored progress.
  void Refresh(const dressup::OwnedItems& owned);
  // Hides "ToBuy", shows "OneDress", moves the cell to the owned list.
  void SetAlreadyBuy();
  // Asks for a rewarded advert; AdvertWatched runs when it was watched.
  void ToBuy();

  // One more advert counted for the suit: 100 gold and the book reward
  // window while more are needed, else the suit and the suit window. Grants
  // at once whether or not the book is still open; only the window waits
  // kWindowDelay. An advert for a suit already owned changes nothing.
  static void AdvertWatched(int bookId);
  // Closes the book and dresses the doll in the suit: on the open dress-up
  // screen (body kept), else on a new dress-up screen in suit mode.
  static void OneDressFun(int bookId);

  int id() const { return m_table.ID; }
  Kind kind() const { return kind_; }
  bool owned() const { return owned_; }
  platform::Node* transform() const { return transform_.get(); }
  const foundation::BookJsonObject m_table;

 private:
  void ShowProgress();
  void SetText(const char* path, const std::string& text);

  platform::NodeRef transform_;
  platform::NodeRef ownedList_;
  platform::NodeRef BuyButton;
  platform::NodeRef OneDress;
  Kind kind_;
  bool owned_ = false;
};

}  // namespace collection
