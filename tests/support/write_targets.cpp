#include "write_targets.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace armilo::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kEarlier = "earlier bytes\n";

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<unreadable>";
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

bool SetImmutable(const std::string& path, bool on) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
}

std::string Described(const struct stat& info) {
    const char* type = S_ISREG(info.st_mode)    ? "a regular file"
                       : S_ISLNK(info.st_mode)  ? "a link"
                       : S_ISCHR(info.st_mode)  ? "a character device"
                       : S_ISFIFO(info.st_mode) ? "a FIFO"
                       : S_ISDIR(info.st_mode)  ? "a folder"
                                                : "something else";
    return std::string(type) + " " + std::to_string(major(info.st_rdev)) + "," +
           std::to_string(minor(info.st_rdev));
}

}  // namespace

std::vector<TargetKind> AllTargetKinds() {
    return {TargetKind::Absent,        TargetKind::Regular,        TargetKind::LinkToFile,
            TargetKind::DanglingLink,  TargetKind::Fifo,           TargetKind::CharDevice,
            TargetKind::DevNull,       TargetKind::DevFull,        TargetKind::Folder,
            TargetKind::MissingFolder, TargetKind::ReadOnlyFolder, TargetKind::ImmutableFile,
            TargetKind::EmptyName};
}

const char* NameOf(TargetKind kind) {
    switch (kind) {
        case TargetKind::Absent:
            return "absent";
        case TargetKind::Regular:
            return "regular file";
        case TargetKind::LinkToFile:
            return "link to a file";
        case TargetKind::DanglingLink:
            return "dangling link";
        case TargetKind::Fifo:
            return "FIFO with a reader";
        case TargetKind::CharDevice:
            return "character device made with mknod";
        case TargetKind::DevNull:
            return "/dev/null";
        case TargetKind::DevFull:
            return "/dev/full";
        case TargetKind::Folder:
            return "folder";
        case TargetKind::MissingFolder:
            return "missing folder";
        case TargetKind::ReadOnlyFolder:
            return "read-only folder";
        case TargetKind::ImmutableFile:
            return "immutable earlier file";
        case TargetKind::EmptyName:
            return "empty name";
    }
    return "?";
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TempFolder::TempFolder() : TempFolder(fs::temp_directory_path().string()) {}

TempFolder::TempFolder(const std::string& parent) {
    std::string pattern = (fs::path(parent) / "armilo-write-XXXXXX").string();
    path = mkdtemp(pattern.data());
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(path)) found.push_back(entry.path().filename());
    std::sort(found.begin(), found.end());
    return found;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void WriteTarget::snapshot(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0)
        nodes_.push_back({path, info.st_mode, info.st_rdev, info.st_ino});
}

WriteTarget::WriteTarget(TargetKind kind, const std::string& folder)
    : kind_(kind), folder_(folder), path_(folder + "/modes.mid") {
    const bool root = geteuid() == 0;
    switch (kind) {
        case TargetKind::Absent:
            landsIn_ = path_;
            break;
        case TargetKind::Regular:
            landsIn_ = path_;
            earlier_ = kEarlier;
            break;
        case TargetKind::LinkToFile:
            landsIn_ = folder + "/named.mid";
            earlier_ = kEarlier;
            if (symlink("named.mid", path_.c_str()) != 0) skip_ = "symlink failed";
            break;
        case TargetKind::DanglingLink:
            landsIn_ = folder + "/named.mid";
            if (symlink("named.mid", path_.c_str()) != 0) skip_ = "symlink failed";
            break;
        case TargetKind::Fifo: {
            mkfifo(path_.c_str(), 0600);
            received_ = std::make_shared<Received>();
            reader_ = std::thread([path = path_, received = received_] {
                const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
                if (fd >= 0) {
                    char buffer[4096];
                    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
                        if (n < 0 && errno == EINTR) continue;
                        if (n < 0) break;
                        received->bytes.append(buffer, static_cast<std::size_t>(n));
                    }
                    close(fd);
                }
                received->done = true;
            });
            break;
        }
        case TargetKind::CharDevice:
            if (!root) {
                skip_ = "mknod needs root";
                break;
            }
            mknod(path_.c_str(), S_IFCHR | 0666, makedev(1, 3));
            break;
        case TargetKind::DevNull:
            path_ = "/dev/null";
            break;
        case TargetKind::DevFull:
            path_ = "/dev/full";
            expected_ = WriteOutcome::Failed;
            break;
        case TargetKind::Folder:
            fs::create_directory(path_);
            expected_ = WriteOutcome::Refused;
            break;
        case TargetKind::MissingFolder:
            path_ = folder + "/none/modes.mid";
            expected_ = WriteOutcome::Refused;
            break;
        case TargetKind::ReadOnlyFolder:
            chmod(folder.c_str(), 0555);
            // Root writes into a folder without write permission; an immutable one stops it too.
            if (root && !SetImmutable(folder, true))
                skip_ = "no immutable flag on this file system";
            expected_ = WriteOutcome::Refused;
            break;
        case TargetKind::ImmutableFile:
            landsIn_ = path_;
            earlier_ = kEarlier;
            expected_ = WriteOutcome::Failed;
            break;
        case TargetKind::EmptyName:
            path_.clear();
            expected_ = WriteOutcome::Refused;
            break;
    }
    if (!earlier_.empty()) Write(landsIn_, earlier_);
    if (kind == TargetKind::ImmutableFile) {
        if (!root)
            skip_ = "the immutable flag needs root";
        else if (!SetImmutable(path_, true))
            skip_ = "no immutable flag on this file system";
    }
    if (kind == TargetKind::LinkToFile || kind == TargetKind::DanglingLink ||
        kind == TargetKind::Fifo || kind == TargetKind::CharDevice || kind == TargetKind::DevNull ||
        kind == TargetKind::DevFull)
        snapshot(path_);
    namesBefore_ = NamesIn(folder_);
}

void WriteTarget::stopReader() {
    if (!reader_.joinable()) return;
    // A reader still waiting for a writer is let go by one that opens and closes at once; until
    // the reader has reached its open, there is nobody to let go yet.
    while (!received_->done) {
        const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reader_.join();
}

WriteTarget::~WriteTarget() {
    stopReader();
    if (kind_ == TargetKind::ImmutableFile) SetImmutable(path_, false);
    if (kind_ == TargetKind::ReadOnlyFolder) {
        if (geteuid() == 0) SetImmutable(folder_, false);
        chmod(folder_.c_str(), 0700);
    }
}

std::vector<std::string> WriteTarget::problemsAfter(std::string_view bytes) {
    std::vector<std::string> problems;
    stopReader();
    for (const Node& node : nodes_) {
        struct stat now {};
        if (lstat(node.path.c_str(), &now) != 0) {
            problems.push_back(node.path + " is gone");
            continue;
        }
        if ((now.st_mode & S_IFMT) != (node.mode & S_IFMT) || now.st_rdev != node.rdev ||
            now.st_ino != node.inode) {
            struct stat before {};
            before.st_mode = node.mode;
            before.st_rdev = node.rdev;
            problems.push_back(node.path + " was " + Described(before) + ", is now " +
                               Described(now));
            // Put a system device back, so that one failing run does not break the machine.
            if (S_ISCHR(node.mode) && node.path.starts_with("/dev/") &&
                unlink(node.path.c_str()) == 0)
                mknod(node.path.c_str(), node.mode, node.rdev);
        }
    }
    const bool written = expected_ == WriteOutcome::Written;
    if (!landsIn_.empty()) {
        const std::string held = Contents(landsIn_);
        const std::string wanted = written ? std::string(bytes) : earlier_;
        if (held != wanted && !(wanted.empty() && !written && held == "<unreadable>"))
            problems.push_back(landsIn_ + " holds " + std::to_string(held.size()) +
                               " bytes, not the " + std::to_string(wanted.size()) + " expected");
    }
    if (received_ && received_->bytes != bytes)
        problems.push_back("the FIFO's reader got " + std::to_string(received_->bytes.size()) +
                           " bytes, not " + std::to_string(bytes.size()));
    std::vector<std::string> names = NamesIn(folder_);
    std::vector<std::string> wantedNames = namesBefore_;
    if (written && !landsIn_.empty() && earlier_.empty())
        wantedNames.push_back(fs::path(landsIn_).filename().string());
    std::sort(wantedNames.begin(), wantedNames.end());
    wantedNames.erase(std::unique(wantedNames.begin(), wantedNames.end()), wantedNames.end());
    if (names != wantedNames) {
        std::string listed;
        for (const std::string& name : names) listed += " " + name;
        problems.push_back("the folder holds" + listed);
    }
    return problems;
}

}  // namespace armilo::testing
