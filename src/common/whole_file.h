// Files written whole or not at all: into a fresh file beside the target, flushed to disk, then
// renamed over it, so a failed write leaves an earlier file as it was.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace armilo {

// Why `path` cannot be written (in French, naming the path), or nothing when it can: checked
// before any work so that a bad target fails early.
std::optional<std::string> TargetProblem(const std::string& path);

// Calls `write` with the name of a new empty file beside `path`; when it returns true, flushes
// that file and renames it to `path`. On any failure the new file is removed and the message
// (French, naming the file and the reason) is returned.
using FileWriter = std::function<bool(const std::string& temporaryPath, std::string& error)>;
std::optional<std::string> ReplaceFile(const std::string& path, const FileWriter& write);

// The same, for bytes already in memory.
std::optional<std::string> ReplaceFileWith(const std::string& path, std::string_view bytes);

}  // namespace armilo
