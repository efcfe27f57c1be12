/*
 * Holds the parts of the event bus that need no template: readable type names for signatures, and
 * its error and warning messages. Signature mismatches raise an error, while removing something
 * that is not there only logs a warning.
 */
#include "foundation/events/EventBus.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace foundation {

// Common types get short fixed names, so a listener taking int and std::string reads "Action<int,
// string>" instead of the long library name.
std::string EventBus::TypeText(const std::type_info& type) {
  if (type == typeid(bool)) return "bool";
  if (type == typeid(int)) return "int";
  if (type == typeid(short)) return "short";
  if (type == typeid(long)) return "long";
  if (type == typeid(long long)) return "long long";
  if (type == typeid(float)) return "float";
  if (type == typeid(double)) return "double";
  if (type == typeid(std::string)) return "string";
  int status = 0;
  // The returned buffer is allocated with malloc, so it is copied and then freed. On failure the
  // raw type name is used, and freeing null does nothing.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string text = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return text;
}

void EventBus::ThrowBroadcastMismatch(const std::string& eventText) {
  throw platform::Error("广播事件错误：事件" + eventText + "对应的委托有不同类型");
}

void EventBus::ThrowAddMismatch(const std::string& eventText, const std::string& current,
                                const std::string& adding) {
  throw platform::Error("尝试为事件" + eventText + "添加不同类型的委托，当前事件所对应委托是" + current +
                        "，要添加的委托类型为" + adding);
}

void EventBus::ThrowRemoveMismatch(const std::string& eventText, const std::string& current,
                                   const std::string& removing) {
  throw platform::Error("移除监听错误：尝试为事件" + eventText + "移除不同类型的委托，当前委托类型为" + current +
                        "，要移除的委托类型为" + removing);
}

// Remove erases an entry with its last listener, so taking that listener off a second time ends
// here.
void EventBus::LogNoEntry(const std::string& eventText) {
  platform::Log::Warn("移除监听错误：没有事件码" + eventText);
}

void EventBus::LogNoListeners(const std::string& eventText) {
  platform::Log::Warn("移除监听错误：事件" + eventText + "没有对应的委托");
}

}  // namespace foundation
