#pragma once
// How the store keeps a commit whole, set when it opens. The desktop uses a
// write-ahead log; in a browser the files are copied to its storage one by
// one, so a log and its database could arrive from different moments: there
// the store is one file, rewritten in place under a rollback journal that is
// gone again when the commit returns, and each copy of it is whole.
namespace platform {

extern const char* const kStoreJournalPragmas;

}  // namespace platform
