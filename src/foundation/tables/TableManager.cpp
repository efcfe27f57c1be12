/*
 * Gets table text from the configured source and logs a missing table.
 */
#include "foundation/tables/TableManager.h"

#include "platform/core/Log.h"

namespace foundation {

std::optional<std::string> TableManager::Fetch(std::string_view name) const {
  std::optional<std::string> text;
  // Without a source, text stays empty and counts as missing.
  if (source_) text = source_(name);
  if (!text) platform::Log::Error(std::string(name) + ": table not found");
  return text;
}

}  // namespace foundation
