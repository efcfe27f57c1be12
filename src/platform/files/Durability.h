#pragma once
// Making a committed write last. On the desktop a write is on disk when it
// returns (see AtomicFile and the store's journal), so this does nothing
// there; in a browser the files live in memory, and this starts copying the
// data folder to the browser's storage.
namespace platform {

// Called after every committed write to the data folder.
void KeepDataFolder();

}  // namespace platform
