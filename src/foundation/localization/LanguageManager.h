#pragma once
// Picks the language table of the device's system language once at start-up
// and looks texts up in it. The row of "default_language" for a language has
// ID = language value + 1; a language without a row reads the English one,
// and an id missing from the chosen table reads the English text.
#include <map>
#include <string>

#include "foundation/core/SingleTon.h"
#include "platform/locale/Locale.h"

namespace platform {
class Node;
}

namespace foundation {

class LanguageManager : public SingleTon<LanguageManager> {
 public:
  // Fills CommonData::LanguageData from the table named by the language's
  // row; needs the common tables loaded.
  void Init(platform::SystemLanguage systemLanguage);

  platform::SystemLanguage systemLanguage() const { return systemLanguage_; }
  // The language table the texts came from, e.g. "language_zh_hans".
  const std::string& TableName() const { return tableName_; }
  // The text of a language id; an id neither table has is logged once and
  // shows as the id itself.
  const std::string& Text(int id);

  // Chinese, ChineseSimplified and ChineseTraditional choose the "cn"
  // version of a picture, every other language the "en" one.
  static bool IsChinese(platform::SystemLanguage language);
  bool IsChinese() const { return IsChinese(systemLanguage_); }
  // Shows the child "cn" or "en" of parent by the system language and hides
  // the other; a missing child is logged.
  void SelectLanguageNode(platform::Node& parent) const;
  static void SelectLanguageNode(platform::Node& parent, platform::SystemLanguage language);

 private:
  platform::SystemLanguage systemLanguage_ = platform::SystemLanguage::English;
  std::string tableName_ = "language_en";
  // Ids already reported missing, with the text shown for them.
  std::map<int, std::string> missing_;
};

}  // namespace foundation
