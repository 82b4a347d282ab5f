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

#include "common/texts.h"
#include "system_error.h"

namespace armilo {
namespace {

namespace fs = std::filesystem;

std::string CannotWrite(const std::string& path, const std::string& reason) {
    return "impossible d'écrire " + Quoted(path) + " : " + reason;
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
};

std::optional<std::string> Examine(const std::string& path, Target& target) {
    if (path.empty()) return "impossible d'écrire : le nom de fichier est vide";
    if (!FollowLinks(path, target.path)) return CannotWrite(path, FrenchSystemError(errno));
    struct stat info {};
    if (stat(target.path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return CannotWrite(path, "c'est un dossier, pas un fichier");
        if (!S_ISREG(info.st_mode)) {
            target.special = true;
            if (access(target.path.c_str(), W_OK) != 0)
                return CannotWrite(path, FrenchSystemError(errno));
            return std::nullopt;
        }
    }
    const std::string folder = FolderOf(target.path);
    if (stat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return CannotWrite(path, "le dossier " + Quoted(folder) + " n'existe pas");
        return CannotWrite(path, FrenchSystemError(errno));
    }
    if (!S_ISDIR(info.st_mode)) return CannotWrite(path, Quoted(folder) + " n'est pas un dossier");
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return CannotWrite(path,
                           "le dossier " + Quoted(folder) + " n'est pas accessible en écriture");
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

// A file name nobody else holds: ".NAME.armilo-PID-N.SUFFIX" in `folder`. The suffix stays last
// for writers that choose their format from it.
int CreateUnique(const fs::path& folder, const fs::path& like, std::string& created) {
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "." + like.stem().string() + ".armilo-" +
                                 std::to_string(getpid()) + "-" + std::to_string(serial++) +
                                 like.extension().string();
        created = (folder / name).string();
        const int fd = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

// Writes into `target` as it stands: a device or a FIFO takes the bytes in order, no rename.
std::optional<std::string> WriteInPlace(const std::string& shown, const std::string& target,
                                        const std::function<bool(int fd)>& fill) {
    const int fd = open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return CannotWrite(shown, FrenchSystemError(errno));
    bool written = fill(fd);
    int error = errno;
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) return CannotWrite(shown, FrenchSystemError(error));
    return std::nullopt;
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

std::optional<std::string> Replace(const std::string& shown, const Target& target,
                                   const FileWriter& write) {
    const fs::path name(target.path);
    std::string temporary;
    // A device's folder (/dev) is no place for our file: the private one goes to the temporary
    // folder, and only its bytes reach the device.
    const fs::path folder =
        target.special ? fs::temp_directory_path() : fs::path(FolderOf(target.path));
    const int fd = CreateUnique(folder, name.filename(), temporary);
    if (fd < 0) return CannotWrite(shown, FrenchSystemError(errno));
    close(fd);
    std::string error;
    std::optional<std::string> failure;
    if (!write(temporary, error)) {
        failure = CannotWrite(shown, error);
    } else if (target.special) {
        failure =
            WriteInPlace(shown, target.path, [&](int out) { return CopyInto(temporary, out); });
    } else if (!SyncFile(temporary) || std::rename(temporary.c_str(), target.path.c_str()) != 0) {
        failure = CannotWrite(shown, FrenchSystemError(errno));
    }
    if (failure || target.special) unlink(temporary.c_str());
    return failure;
}

}  // namespace

std::optional<std::string> TargetProblem(const std::string& path) {
    Target target;
    return Examine(path, target);
}

std::optional<std::string> ReplaceFile(const std::string& path, const FileWriter& write) {
    Target target;
    if (auto problem = Examine(path, target)) return problem;
    return Replace(path, target, write);
}

std::optional<std::string> ReplaceFileWith(const std::string& path, std::string_view bytes) {
    Target target;
    if (auto problem = Examine(path, target)) return problem;
    if (target.special)
        return WriteInPlace(path, target.path, [bytes](int fd) { return WriteAll(fd, bytes); });
    return Replace(path, target, [bytes](const std::string& temporary, std::string& error) {
        const int fd = open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        bool written = fd >= 0 && WriteAll(fd, bytes);
        int code = errno;
        if (fd >= 0 && close(fd) != 0 && written) {
            written = false;
            code = errno;
        }
        if (!written) error = FrenchSystemError(code);
        return written;
    });
}

}  // namespace armilo
