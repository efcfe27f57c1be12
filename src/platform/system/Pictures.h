#pragma once
// Where photos go on the desktop and how they are shared there: the user's
// pictures folder (XDG on Linux), and "share" as copying the photo's path to
// the clipboard and showing its folder.
#include <string>

namespace platform {

// The XDG pictures folder named in <configHome>/user-dirs.dirs, else
// <home>/Pictures; empty when home is unknown. Pure, for tests.
std::string PicturesFolderFor(const std::string& home, const std::string& configHome);
// For this user, created when missing; empty (and logged) when there is none.
std::string PicturesFolder();
// Copies the path to the clipboard and opens the folder holding it.
bool SharePicture(const std::string& path);

}  // namespace platform
