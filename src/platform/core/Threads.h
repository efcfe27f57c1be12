#pragma once
// Whether work may run on threads of its own. A browser page built without
// them has none: work handed to a thread there never ran, and waiting for
// it held the page still.
namespace platform {

bool ThreadsAvailable();

}  // namespace platform
