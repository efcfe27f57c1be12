#pragma once
// The question before an import: what the checked file holds (dolls, room
// items, date) and whether to replace everything with it. Open with
// {std::shared_ptr<const BackupContents>}; "Yes" imports (BackupActions),
// "No" and "Close" leave everything as it is.
#include <memory>

#include "foundation/backup/BackupArchive.h"
#include "foundation/panels/PanelBase.h"

namespace foundation {

class ImportPanel : public PanelBase {
 public:
  static constexpr const char* kName = "ImportPanel";
  static constexpr int kQuestionText = 10974;
  static constexpr int kDetailsText = 10975;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelArgs& para) override;

 private:
  std::shared_ptr<const BackupContents> contents_;
};

}  // namespace foundation
