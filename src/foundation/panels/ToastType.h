#pragma once
// The first argument of a toast: what its second argument is.
namespace foundation {

enum class ToastType : int {
  LangID = 0,  // an int language text id
  Text = 1,    // shown as it is (text or number)
};

}  // namespace foundation
