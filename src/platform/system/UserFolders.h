#pragma once
// The user's own folders as the desktop names them (XDG user dirs on Linux):
// pictures for photos, documents for backups.
#include <string>

namespace platform {

// The folder under `key` ("XDG_PICTURES_DIR") in <configHome>/user-dirs.dirs,
// else <home>/<fallback>; empty when home is unknown. Pure, for tests.
std::string UserFolderFor(const std::string& home, const std::string& configHome, const std::string& key,
                          const std::string& fallback);
// That folder for this user, created when missing; empty (and logged) when
// there is none.
std::string UserFolder(const std::string& key, const std::string& fallback);
std::string DocumentsFolder();
// `folder`, created when missing; empty (and logged) when it cannot be.
std::string CreatedFolder(const std::string& folder);

}  // namespace platform
