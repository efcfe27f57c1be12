#pragma once
// The suit book: a window listing the suits of "deploy_book" in five themes,
// in two views, the suits still to collect and the owned ones. Opened with no
// arguments; it opens on the owned view with every theme shown. Every
// creation builds the cells from the tables and the stored progress; an
// opening while it is already shown refreshes them.
#include <map>
#include <memory>
#include <vector>

#include "foundation/panels/PopupPanel.h"

namespace platform {
class Node;
}

namespace collection {

class BookItem;
class BookGroupItem;

class BookPanel : public foundation::PopupPanel {
 public:
  static constexpr const char* kName = "BookPanel";
  static constexpr const char* kCoverSheet = "bookSuit";
  static constexpr const char* BookItemObject = "BookItem";
  // "{0}/{1}": pieces owned / pieces of the suit.
  static constexpr int kPieceCountText = 10920;
  static constexpr int kThemeTexts[] = {10247, 10248, 10249, 10250, 10251};
  static constexpr int kToCollectText = 10213, kOwnedText = 10212, kTipText = 10210;

  // The live book, or null.
  static inline BookPanel* _instance = nullptr;

  BookPanel();
  ~BookPanel() override;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;
  void OnClosed() override;
  void Destroy(foundation::PanelBase* panel, const std::string& name) override;
  // Also runs when the scene goes down without a close.
  void OnDestroy() override;

  // The not-owned view when true, the owned view when false; every suit and
  // theme shown again.
  void OpenAll(bool isOpenAll);
  // Progress lines, piece counts, owned suits and the tip, from the stored progress.
  void Refresh();
  // The cell of a suit, or null.
  BookItem* Item(int bookId) const;

  using foundation::PopupPanel::BG;
  platform::Node* Head = nullptr;
  platform::Node* HeadDis = nullptr;
  platform::Node* Already = nullptr;
  platform::Node* AlreadyDis = nullptr;
  platform::Node* UnHaveSuit = nullptr;
  platform::Node* UnlockSuit = nullptr;
  platform::Node* CreateTransform = nullptr;
  platform::Node* AlreadyTransform = nullptr;
  platform::Node* Tip = nullptr;
  std::map<int, std::unique_ptr<BookItem>> BookDict;

 private:
  void BuildThemes();
  void BuildSuits();
  void SetTexts();
  void ShowTip();
  // Empties the shared maps that point into this book and lets go of _instance.
  void ForgetShared();

  std::vector<std::unique_ptr<BookGroupItem>> groups_;
};

}  // namespace collection
