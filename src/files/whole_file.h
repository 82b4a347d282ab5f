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

#include "common/own_module.h"

namespace armilo {

// Why a file was not written: a kind and what it concerns. The faces word it (the window:
// app/shared/wording.h; armilo-cli: cli/wording.h).
enum class FileErrorKind {
    EmptyName,             // no name was given
    IsAFolder,             // `path` names a folder
    OtherHardLinks,        // `path` has `links` other hard links
    MissingFolder,         // `folder`, where `path` would go, does not exist
    NotAFolder,            // `folder` is no folder
    FolderNotWritable,     // `folder` may not be written
    NoFifoReader,          // `path` is a FIFO nobody reads
    System,                // the system said `error` (an errno)
    WorkbookNotCreated,    // the workbook library could not start the file
    WorkbookNotWritten,    // nor finish it; `error` is its error number when it gave one
    WorkbookModuleAbsent,  // the workbook module did not load: `module` says why
    SynthWriteFailed,      // FluidSynth did not write the file: `detail`, its words if any
};

struct FileError {
    FileErrorKind kind = FileErrorKind::System;
    std::string path;      // the file as it was named
    std::string folder;    // MissingFolder, NotAFolder, FolderNotWritable
    int error = 0;         // System: errno; WorkbookNotWritten: the library's number, or 0
    long links = 0;        // OtherHardLinks
    std::string detail;    // SynthWriteFailed: FluidSynth's words, if any
    ModuleProblem module;  // WorkbookModuleAbsent
    bool operator==(const FileError&) const = default;
};

// A writer's failure of `kind` (with the number it concerns, if any); its path comes later.
inline FileError Failure(FileErrorKind kind, int error = 0) {
    FileError failure;
    failure.kind = kind;
    failure.error = error;
    return failure;
}
// A writer's failure named by the system's errno alone.
inline FileError SystemFailure(int error) { return Failure(FileErrorKind::System, error); }

// What a write to a FIFO does when nobody reads it: fail at once with a message (the window,
// which must never hang on a target), or wait for a reader as a shell redirection does.
enum class FifoWait { Never, ForReader };

// Why a target is refused before any work: a name that is no file to write (empty, a folder, in
// a missing folder), or a file or folder the user may not write (or one with other hard links).
struct TargetRefusal {
    enum class Kind { BadName, NotWritable };
    Kind kind;
    FileError error;
};
std::optional<TargetRefusal> CheckTarget(const std::string& path);

// The error of CheckTarget's refusal, or nothing when `path` can be written.
std::optional<FileError> TargetProblem(const std::string& path);

// Calls `write` with the name of a new empty file, named like `path` (same suffix, so writers
// that pick a format from the name do the right thing); when it returns true, the file is
// flushed and renamed to `path`, or copied into it when `path` is a device or a FIFO. On any
// failure the new file is removed and the error, its path `path`, is returned; a writer that
// returns false says why in `failure` (its path is filled in).
using FileWriter = std::function<bool(const std::string& temporaryPath, FileError& failure)>;
std::optional<FileError> ReplaceFile(const std::string& path, const FileWriter& write,
                                     FifoWait wait = FifoWait::Never);

// The same, for bytes already in memory.
std::optional<FileError> ReplaceFileWith(const std::string& path, std::string_view bytes,
                                         FifoWait wait = FifoWait::Never);

}  // namespace armilo
