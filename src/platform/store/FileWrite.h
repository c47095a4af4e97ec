// Whole files written through the file layer (FileSystem.h) so that a crash,
// a full disk or a failing call leaves the old file or the new one, never a
// part of either: the store saves through it, and so do screenshots.
//
// Each call returns empty on success, else the step that failed and why, as
// "write prefs.txt.tmp: No space left on device" (or "not a regular file"
// for a file refused before any step).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/store/FileSystem.h"

namespace hf {

// Writes `data` into `file` (created or emptied; a regular file only), then
// fsyncs and closes it. On failure a file it opened is removed again.
std::string WriteSyncedFile(FileSystem& fs, const std::filesystem::path& file,
                            std::string_view data);

// Makes the entries of `folder` durable: a rename into it survives a crash.
std::string SyncFolder(FileSystem& fs, const std::filesystem::path& folder);

// Replaces `file` with one that holds `data`: FILE.tmp is written and synced,
// renamed over FILE, and the folder synced. A FILE that is not a regular file
// (a link, a FIFO, a device, a folder) is refused and left as it is; on any
// failure FILE is as it was and no FILE.tmp is left.
std::string ReplaceFile(FileSystem& fs, const std::filesystem::path& file, std::string_view data);

}  // namespace hf
