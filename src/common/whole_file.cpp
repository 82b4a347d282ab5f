#include "whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace armilo {
namespace {

std::string Quoted(std::string_view text) { return "« " + std::string(text) + " »"; }

std::string Reason(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Opens a new file beside `path`, named after it, that nobody else can have opened.
int CreateBeside(const std::string& path, std::string& created) {
    static std::atomic<unsigned> serial{0};
    const std::filesystem::path target(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "." + target.filename().string() + "." + std::to_string(getpid()) +
                                 "." + std::to_string(serial++) + ".tmp";
        created = (target.parent_path() / name).string();
        const int fd = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool SyncFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    return close(fd) == 0 && synced;
}

}  // namespace

std::optional<std::string> TargetProblem(const std::string& path) {
    if (path.empty()) return "nom de fichier vide";
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return Quoted(path) + " est un dossier, pas un fichier";
    const std::string folder = FolderOf(path);
    if (stat(folder.c_str(), &info) != 0)
        return "impossible d'écrire " + Quoted(path) + " : le dossier " + Quoted(folder) +
               " n'existe pas";
    if (!S_ISDIR(info.st_mode))
        return "impossible d'écrire " + Quoted(path) + " : " + Quoted(folder) +
               " n'est pas un dossier";
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return "impossible d'écrire " + Quoted(path) + " : " + Reason(errno);
    return std::nullopt;
}

std::optional<std::string> ReplaceFile(const std::string& path, const FileWriter& write) {
    if (auto problem = TargetProblem(path)) return problem;
    std::string temporary;
    const int fd = CreateBeside(path, temporary);
    if (fd < 0) return "impossible d'écrire " + Quoted(path) + " : " + Reason(errno);
    close(fd);
    std::string error;
    bool written = write(temporary, error);
    if (written && !SyncFile(temporary)) {
        error = Reason(errno);
        written = false;
    }
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Reason(errno);
        written = false;
    }
    if (!written) {
        unlink(temporary.c_str());
        return "impossible d'écrire " + Quoted(path) + " : " + error;
    }
    return std::nullopt;
}

std::optional<std::string> ReplaceFileWith(const std::string& path, std::string_view bytes) {
    return ReplaceFile(path, [bytes](const std::string& temporary, std::string& error) {
        const int fd = open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) {
            error = Reason(errno);
            return false;
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error = Reason(n < 0 ? errno : EIO);
                close(fd);
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        if (close(fd) != 0) {
            error = Reason(errno);
            return false;
        }
        return true;
    });
}

}  // namespace armilo
