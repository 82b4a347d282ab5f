// Files written whole or not at all. A regular file (or a name not taken yet) gets a fresh file
// beside it, flushed to disk, then renamed over it, so a failed write leaves an earlier file as
// it was. A symbolic link is followed: the file it names is the one replaced. A device, FIFO or
// socket is never replaced: the bytes are written to it, in order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace armilo {

// Why `path` cannot be written (in French, naming the path), or nothing when it can: checked
// before any work so that a bad target fails early. An empty name, a folder, a missing or
// unwritable folder are refused.
std::optional<std::string> TargetProblem(const std::string& path);

// Calls `write` with the name of a new empty file, named like `path` (same suffix, so writers
// that pick a format from the name do the right thing); when it returns true, the file is
// flushed and renamed to `path`, or copied into it when `path` is a device or a FIFO. On any
// failure the new file is removed and the message (French, naming the file and the reason) is
// returned.
using FileWriter = std::function<bool(const std::string& temporaryPath, std::string& error)>;
std::optional<std::string> ReplaceFile(const std::string& path, const FileWriter& write);

// The same, for bytes already in memory.
std::optional<std::string> ReplaceFileWith(const std::string& path, std::string_view bytes);

}  // namespace armilo
