// Files written whole or not at all. A regular file (or a name not taken yet) gets a fresh file
// beside it, flushed to disk, then renamed over it, so a failed write leaves an earlier file as
// it was; the new file keeps the earlier one's mode (and, for root, its owner and group), and a
// new name gets the mode the umask gives. A symbolic link is followed: the file it names is the
// one replaced. A device, FIFO or socket is never replaced: the bytes are written to it, in
// order. A file with other hard links is refused: replacing it would split it from them, and
// writing into it in place could leave every link half written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace armilo {

// What a write to a FIFO does when nobody reads it: fail at once with a message (the window,
// which must never hang on a target), or wait for a reader as a shell redirection does.
enum class FifoWait { Never, ForReader };

// Why a target is refused before any work: a name that is no file to write (empty, a folder, in
// a missing folder), or a file or folder the user may not write (or one with other hard links).
struct TargetRefusal {
    enum class Kind { BadName, NotWritable };
    Kind kind;
    std::string message;  // French, naming the path and the reason
};
std::optional<TargetRefusal> CheckTarget(const std::string& path);

// The message of CheckTarget's refusal, or nothing when `path` can be written.
std::optional<std::string> TargetProblem(const std::string& path);

// Calls `write` with the name of a new empty file, named like `path` (same suffix, so writers
// that pick a format from the name do the right thing); when it returns true, the file is
// flushed and renamed to `path`, or copied into it when `path` is a device or a FIFO. On any
// failure the new file is removed and the message (French, naming the file and the reason) is
// returned.
using FileWriter = std::function<bool(const std::string& temporaryPath, std::string& error)>;
std::optional<std::string> ReplaceFile(const std::string& path, const FileWriter& write,
                                       FifoWait wait = FifoWait::Never);

// The same, for bytes already in memory.
std::optional<std::string> ReplaceFileWith(const std::string& path, std::string_view bytes,
                                           FifoWait wait = FifoWait::Never);

}  // namespace armilo
