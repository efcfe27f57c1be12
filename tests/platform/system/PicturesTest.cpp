/*
 * Checks how the pictures folder is read from a user-dirs.dirs file in a scratch folder, with a
 * default under home when the entry cannot be used, and that UTF-8 text survives the SDL
 * clipboard.
 */
#include "platform/system/Pictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/files/AtomicFile.h"
#include "platform/files/ScratchFolder.h"
#include "platform/system/Clipboard.h"

namespace platform {
namespace {

TEST(PicturesTest, FolderFromUserDirsOrTheDefault) {
  ScratchFolder config;
  const std::string home = "/home/anna";
  EXPECT_EQ(PicturesFolderFor(home, config.path()), "/home/anna/Pictures") << "no user-dirs.dirs";

  struct Case {
    const char* file;
    const char* folder;
  };
  // A leading $HOME is replaced by the given home and an absolute path is taken as it is. Home
  // itself, a relative path or a missing closing quote gives the default.
  const Case cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/anna/Bilder"},
      {"# comment\nXDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"},
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/anna/Pictures"},
      {"XDG_PICTURES_DIR=\"relative/path\"\n", "/home/anna/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/unterminated\n", "/home/anna/Pictures"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteFileAtomically(config / "user-dirs.dirs", c.file));
    EXPECT_EQ(PicturesFolderFor(home, config.path()), c.folder) << c.file;
  }
  EXPECT_EQ(PicturesFolderFor("", config.path()), "");
}

TEST(ClipboardTest, RoundTripsUtf8) {
  // SDL keeps the clipboard in its video subsystem, which therefore has to be up first.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  EXPECT_TRUE(SetClipboardText("小公主 photo: /home/anna/Pictures/20240307090500.png"));
  EXPECT_EQ(GetClipboardText(), "小公主 photo: /home/anna/Pictures/20240307090500.png");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace platform
