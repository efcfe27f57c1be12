#pragma once
// Guards against links planted in the data folder: a link where one of the
// game's files or folders should be would aim its writes somewhere else.
// Such a link is moved aside once ("<name>.link-<time>"), with a log line,
// and the game makes its own file or folder there.
#include <string>
#include <string_view>

namespace platform {

// True when nothing at `path` is a link (any more).
bool MoveLinkAside(const std::string& path);
// Makes root + "/" + relative and each folder on the way, every one a real
// folder: a link on the way is moved aside first. False, with `error`, when
// one could not be made or is something else than a folder. Root is trusted.
bool MakeRealFolders(const std::string& root, std::string_view relative, std::string& error);

}  // namespace platform
