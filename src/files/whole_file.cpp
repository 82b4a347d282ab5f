#include "whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace armilo {
namespace {

namespace fs = std::filesystem;

FileError CannotWrite(const std::string& path, FileErrorKind kind, std::string folder = {}) {
    FileError error = Failure(kind);
    error.path = path;
    error.folder = std::move(folder);
    return error;
}

FileError SystemError(const std::string& path, int error) {
    FileError failure = SystemFailure(error);
    failure.path = path;
    return failure;
}

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Where a write to `path` lands: its symbolic links followed to the name they give, which need
// not exist yet. False (errno set) on a loop or a link that cannot be read.
bool FollowLinks(const std::string& path, std::string& resolved) {
    constexpr int kMostLinks = 40;  // the kernel's own limit
    resolved = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat info {};
        if (lstat(resolved.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        std::error_code error;
        const fs::path target = fs::read_symlink(resolved, error);
        if (error) {
            errno = error.value();
            return false;
        }
        resolved = target.is_absolute() ? target.string()
                                        : (fs::path(resolved).parent_path() / target).string();
    }
    errno = ELOOP;
    return false;
}

struct Target {
    std::string path;      // `path` with its links followed
    bool special = false;  // an existing device, FIFO or socket: written in place
    bool fifo = false;
    bool existing = false;  // an existing regular file, whose mode and owner the new one keeps
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

TargetRefusal BadName(FileError error) { return {TargetRefusal::Kind::BadName, std::move(error)}; }
TargetRefusal NotWritable(FileError error) {
    return {TargetRefusal::Kind::NotWritable, std::move(error)};
}

// Whether this process may write `path`, as the kernel decides it for its effective ids (root
// may write a file without write permission, as cp does, but not an immutable one).
bool MayWrite(const std::string& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::optional<TargetRefusal> Examine(const std::string& path, Target& target) {
    if (path.empty()) return BadName(CannotWrite(path, FileErrorKind::EmptyName));
    if (!FollowLinks(path, target.path)) return BadName(SystemError(path, errno));
    struct stat info {};
    if (stat(target.path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return BadName(CannotWrite(path, FileErrorKind::IsAFolder));
        if (!MayWrite(target.path)) return NotWritable(SystemError(path, errno));
        if (!S_ISREG(info.st_mode)) {
            target.special = true;
            target.fifo = S_ISFIFO(info.st_mode);
            return std::nullopt;
        }
        if (info.st_nlink > 1) {
            FileError error = CannotWrite(path, FileErrorKind::OtherHardLinks);
            error.links = static_cast<long>(info.st_nlink - 1);
            return NotWritable(std::move(error));
        }
        target.existing = true;
        target.mode = info.st_mode & 07777;
        target.owner = info.st_uid;
        target.group = info.st_gid;
    }
    const std::string folder = FolderOf(target.path);
    if (stat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return BadName(CannotWrite(path, FileErrorKind::MissingFolder, folder));
        return BadName(SystemError(path, errno));
    }
    if (!S_ISDIR(info.st_mode))
        return BadName(CannotWrite(path, FileErrorKind::NotAFolder, folder));
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return NotWritable(CannotWrite(path, FileErrorKind::FolderNotWritable, folder));
    return std::nullopt;
}

// A FIFO whose reader leaves would raise SIGPIPE and end the program: hold it back for the
// write and drop it, so the write fails with EPIPE instead.
class SigpipeHeld {
  public:
    SigpipeHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~SigpipeHeld() {
        const int error = errno;  // the write's, which the caller reports
        const timespec now{};
        while (sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
        errno = error;
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

  private:
    sigset_t pipe_{};
    sigset_t previous_{};
};

// Writes all of `bytes`; false with errno set when the descriptor takes no more.
bool WriteAll(int fd, std::string_view bytes) {
    SigpipeHeld held;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A file name nobody else holds: ".armilo-PID-N.SUFFIX" in `folder`, short whatever the
// target's name (which may already be as long as the folder allows). The suffix stays last for
// writers that choose their format from it, unless it alone is too long.
int CreateUnique(const fs::path& folder, const fs::path& like, mode_t mode, std::string& created) {
    static std::atomic<unsigned> serial{0};
    const long most = pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t longest = most > 0 ? static_cast<std::size_t>(most) : 255;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".armilo-" + std::to_string(getpid()) + "-" + std::to_string(serial++);
        if (name.size() + like.extension().string().size() <= longest)
            name += like.extension().string();
        created = (folder / name).string();
        const int fd = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool SyncFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    const int syncError = errno;
    if (close(fd) != 0) return false;
    errno = syncError;
    return synced;
}

// Opens `target`, a device or a FIFO, to write into it as it stands. A FIFO nobody reads is
// either waited on or refused at once; either way, once open, the writes block as usual.
int OpenInPlace(const std::string& shown, const Target& target, FifoWait wait,
                std::optional<FileError>& failure) {
    const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | (wait == FifoWait::Never ? O_NONBLOCK : 0);
    int fd = -1;
    do {
        fd = open(target.path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        failure = target.fifo && errno == ENXIO ? CannotWrite(shown, FileErrorKind::NoFifoReader)
                                                : SystemError(shown, errno);
        return -1;
    }
    if ((flags & O_NONBLOCK) != 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Fills the open descriptor `fd` and closes it; the message when either fails.
std::optional<FileError> FillAndClose(const std::string& shown, int fd,
                                      const std::function<bool(int fd)>& fill) {
    bool written = fill(fd);
    int error = errno;
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) return SystemError(shown, error);
    return std::nullopt;
}

// The earlier file's mode, owner and group on the new one: a private file stays private, a
// shared one shared. Only root may give a file away; anyone else's new file stays theirs.
bool KeepModeAndOwner(const std::string& file, const Target& target) {
    if (!target.existing) return true;
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) return false;
    if (geteuid() == 0 && (info.st_uid != target.owner || info.st_gid != target.group) &&
        chown(file.c_str(), target.owner, target.group) != 0)
        return false;
    // After chown, which clears the set-id bits.
    return chmod(file.c_str(), target.mode) == 0;
}

// Copies the file `from` into the open descriptor `fd`.
bool CopyInto(const std::string& from, int fd) {
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    std::array<char, 65536> buffer{};
    bool copied = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) copied = false;
        if (n <= 0) break;
        if (!WriteAll(fd, std::string_view(buffer.data(), static_cast<std::size_t>(n)))) {
            copied = false;
            break;
        }
    }
    const int error = errno;
    close(in);
    errno = error;
    return copied;
}

std::optional<FileError> Replace(const std::string& shown, const Target& target,
                                 const FileWriter& write, FifoWait wait) {
    // A device or a FIFO is opened first, so that nobody reading a FIFO is known before any work.
    int out = -1;
    if (target.special) {
        std::optional<FileError> failure;
        out = OpenInPlace(shown, target, wait, failure);
        if (out < 0) return failure;
    }
    const fs::path name(target.path);
    std::string temporary;
    // A device's folder (/dev) is no place for our file: the private one goes to the temporary
    // folder, and only its bytes reach the device.
    const fs::path folder =
        target.special ? fs::temp_directory_path() : fs::path(FolderOf(target.path));
    // Never wider than the earlier file while the bytes go in: a private file's new content is
    // private from the start. The exact mode comes once it is written.
    const mode_t mode = target.existing ? (target.mode & 0666) : 0666;
    const int fd = CreateUnique(folder, name.filename(), mode, temporary);
    if (fd < 0) {
        FileError failure = SystemError(shown, errno);
        if (out >= 0) close(out);
        return failure;
    }
    close(fd);
    FileError error;
    std::optional<FileError> failure;
    if (!write(temporary, error)) {
        error.path = shown;
        failure = std::move(error);
        if (out >= 0) close(out);
    } else if (target.special) {
        failure = FillAndClose(shown, out, [&](int into) { return CopyInto(temporary, into); });
    } else if (!KeepModeAndOwner(temporary, target) || !SyncFile(temporary) ||
               std::rename(temporary.c_str(), target.path.c_str()) != 0) {
        failure = SystemError(shown, errno);
    }
    if (failure || target.special) unlink(temporary.c_str());
    return failure;
}

}  // namespace

std::optional<TargetRefusal> CheckTarget(const std::string& path) {
    Target target;
    return Examine(path, target);
}

std::optional<FileError> TargetProblem(const std::string& path) {
    if (auto refusal = CheckTarget(path)) return std::move(refusal->error);
    return std::nullopt;
}

std::optional<FileError> ReplaceFile(const std::string& path, const FileWriter& write,
                                     FifoWait wait) {
    Target target;
    if (auto refusal = Examine(path, target)) return std::move(refusal->error);
    return Replace(path, target, write, wait);
}

std::optional<FileError> ReplaceFileWith(const std::string& path, std::string_view bytes,
                                         FifoWait wait) {
    Target target;
    if (auto refusal = Examine(path, target)) return std::move(refusal->error);
    if (target.special) {
        std::optional<FileError> failure;
        const int fd = OpenInPlace(path, target, wait, failure);
        if (fd < 0) return failure;
        return FillAndClose(path, fd, [bytes](int into) { return WriteAll(into, bytes); });
    }
    return Replace(
        path, target,
        [bytes](const std::string& temporary, FileError& error) {
            const int fd = open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            bool written = fd >= 0 && WriteAll(fd, bytes);
            int code = errno;
            if (fd >= 0 && close(fd) != 0 && written) {
                written = false;
                code = errno;
            }
            if (!written) error = SystemFailure(code);
            return written;
        },
        wait);
}

}  // namespace armilo
