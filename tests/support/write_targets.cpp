#include "write_targets.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace armilo::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kEarlier = "earlier bytes\n";
// What SizeLimit lets a file hold: the earlier bytes, and not what a write brings.
constexpr rlim_t kSizeLimit = 16;

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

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
            TargetKind::DanglingLink,  TargetKind::Fifo,           TargetKind::FifoNoReader,
            TargetKind::CharDevice,    TargetKind::FullDevice,     TargetKind::Folder,
            TargetKind::MissingFolder, TargetKind::ReadOnlyFolder, TargetKind::ReadOnlyFile,
            TargetKind::PrivateFile,   TargetKind::HardLinked,     TargetKind::ImmutableFile,
            TargetKind::SizeLimit,     TargetKind::LongestName,    TargetKind::EmptyName};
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
        case TargetKind::FifoNoReader:
            return "FIFO nobody reads";
        case TargetKind::CharDevice:
            return "null device made with mknod";
        case TargetKind::FullDevice:
            return "full device made with mknod";
        case TargetKind::Folder:
            return "folder";
        case TargetKind::MissingFolder:
            return "missing folder";
        case TargetKind::ReadOnlyFolder:
            return "read-only folder";
        case TargetKind::ReadOnlyFile:
            return "read-only earlier file";
        case TargetKind::PrivateFile:
            return "private earlier file";
        case TargetKind::HardLinked:
            return "earlier file with another hard link";
        case TargetKind::ImmutableFile:
            return "immutable earlier file";
        case TargetKind::SizeLimit:
            return "file size limit";
        case TargetKind::LongestName:
            return "name of 255 bytes";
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
    mode_ = 0666 & ~CurrentUmask();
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
            // Open before the write starts, so that a writer that will not wait finds it there.
            const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                skip_ = "the FIFO cannot be opened";
                break;
            }
            received_ = std::make_shared<Received>();
            reader_ = std::thread([fd, received = received_] {
                // Until a writer has come, a read finds no writer and returns 0: wait for bytes
                // or for the writer's leaving first.
                for (;;) {
                    pollfd ready{fd, POLLIN, 0};
                    if (poll(&ready, 1, -1) < 0) {
                        if (errno == EINTR) continue;
                        break;
                    }
                    char buffer[4096];
                    const ssize_t n = read(fd, buffer, sizeof buffer);
                    if (n > 0) {
                        received->bytes.append(buffer, static_cast<std::size_t>(n));
                    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                        break;
                    }
                }
                close(fd);
                received->done = true;
            });
            break;
        }
        case TargetKind::FifoNoReader:
            mkfifo(path_.c_str(), 0600);
            expected_ = WriteOutcome::Failed;
            // A writer that waits for a reader would hang the test: after a long while, a
            // reader comes, the write goes through, and problemsAfter() says it waited.
            rescue_ = std::make_shared<Rescue>();
            rescuer_ = std::thread([path = path_, rescue = rescue_] {
                std::unique_lock lock(rescue->mutex);
                if (rescue->over.wait_for(lock, std::chrono::seconds(30),
                                          [&] { return rescue->released; }))
                    return;
                const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0) return;
                rescue->needed = true;
                lock.unlock();
                char buffer[4096];
                for (;;) {
                    pollfd ready{fd, POLLIN, 0};
                    if (poll(&ready, 1, 1000) <= 0) break;
                    if (read(fd, buffer, sizeof buffer) <= 0) break;
                }
                close(fd);
            });
            break;
        case TargetKind::CharDevice:
        case TargetKind::FullDevice:
            if (!root) {
                skip_ = "mknod needs root";
                break;
            }
            // The same numbers as the system's null and full devices, in our own folder.
            if (mknod(path_.c_str(), S_IFCHR | 0666,
                      kind == TargetKind::CharDevice ? makedev(1, 3) : makedev(1, 7)) != 0)
                skip_ = "mknod failed";
            if (kind == TargetKind::FullDevice) expected_ = WriteOutcome::Failed;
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
            expected_ = WriteOutcome::Denied;
            break;
        case TargetKind::ReadOnlyFile:
            // Refused as cp refuses it; root may write it, and it stays read-only.
            landsIn_ = path_;
            earlier_ = kEarlier;
            mode_ = 0444;
            if (!root) expected_ = WriteOutcome::Denied;
            break;
        case TargetKind::PrivateFile:
            landsIn_ = path_;
            earlier_ = kEarlier;
            mode_ = 0600;
            break;
        case TargetKind::HardLinked:
            landsIn_ = path_;
            earlier_ = kEarlier;
            expected_ = WriteOutcome::Denied;
            break;
        case TargetKind::ImmutableFile:
            landsIn_ = path_;
            earlier_ = kEarlier;
            expected_ = WriteOutcome::Denied;
            break;
        case TargetKind::SizeLimit:
            landsIn_ = path_;
            earlier_ = kEarlier;
            expected_ = WriteOutcome::Failed;
            break;
        case TargetKind::LongestName:
            path_ = folder + "/" + std::string(251, 'n') + ".mid";
            landsIn_ = path_;
            break;
        case TargetKind::EmptyName:
            path_.clear();
            expected_ = WriteOutcome::Refused;
            break;
    }
    if (!earlier_.empty()) {
        Write(landsIn_, earlier_);
        if (kind == TargetKind::ReadOnlyFile || kind == TargetKind::PrivateFile)
            chmod(landsIn_.c_str(), mode_);
    }
    if (kind == TargetKind::HardLinked &&
        link(path_.c_str(), (folder + "/linked.mid").c_str()) != 0)
        skip_ = "link failed";
    if (kind == TargetKind::ImmutableFile) {
        if (!root)
            skip_ = "the immutable flag needs root";
        else if (!SetImmutable(path_, true))
            skip_ = "no immutable flag on this file system";
    }
    if (kind == TargetKind::LinkToFile || kind == TargetKind::DanglingLink ||
        kind == TargetKind::Fifo || kind == TargetKind::FifoNoReader ||
        kind == TargetKind::CharDevice || kind == TargetKind::FullDevice)
        snapshot(path_);
    namesBefore_ = NamesIn(folder_);
    if (kind == TargetKind::SizeLimit && skip_.empty()) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        savedLimit_ = limit.rlim_cur;
        limit.rlim_cur = kSizeLimit;
        // Past the limit a write fails with EFBIG, once SIGXFSZ no longer ends the program.
        savedXfsz_ = std::signal(SIGXFSZ, SIG_IGN);
        sizeLimited_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        if (!sizeLimited_) skip_ = "no file size limit";
    }
}

void WriteTarget::liftSizeLimit() {
    if (!sizeLimited_) return;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = savedLimit_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, savedXfsz_);
    sizeLimited_ = false;
}

void WriteTarget::stopReader() {
    if (rescuer_.joinable()) {
        {
            const std::lock_guard lock(rescue_->mutex);
            rescue_->released = true;
        }
        rescue_->over.notify_all();
        rescuer_.join();
    }
    if (!reader_.joinable()) return;
    // A reader still waiting for a writer is let go by one that opens and closes at once.
    while (!received_->done) {
        const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reader_.join();
}

WriteTarget::~WriteTarget() {
    liftSizeLimit();
    stopReader();
    if (kind_ == TargetKind::ImmutableFile) SetImmutable(path_, false);
    if (kind_ == TargetKind::ReadOnlyFolder) {
        if (geteuid() == 0) SetImmutable(folder_, false);
        chmod(folder_.c_str(), 0700);
    }
}

std::string AsOrdinaryUser(const std::string& folder, const std::function<std::string()>& body) {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    if (root && chown(folder.c_str(), kNobody, kNobody) != 0) return "skip: chown failed";
    int answer[2];
    if (pipe(answer) != 0) return "skip: no pipe";
    const pid_t child = fork();
    if (child < 0) return "skip: no fork";
    if (child == 0) {
        close(answer[0]);
        std::string said;
        if (root && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                     setresuid(kNobody, kNobody, kNobody) != 0))
            said = "skip: cannot become nobody";
        else
            said = body();
        for (std::size_t done = 0; done < said.size();) {
            const ssize_t n = write(answer[1], said.data() + done, said.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(answer[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = read(answer[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    close(answer[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += " (the child did not end well)";
    return said;
}

std::vector<std::string> WriteTarget::problemsAfter(std::string_view bytes) {
    std::vector<std::string> problems;
    liftSizeLimit();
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
        }
    }
    const bool written = expected_ == WriteOutcome::Written;
    if (!landsIn_.empty()) {
        const std::string held = Contents(landsIn_);
        const std::string wanted = written ? std::string(bytes) : earlier_;
        if (held != wanted && !(wanted.empty() && !written && held == "<unreadable>"))
            problems.push_back(landsIn_ + " holds " + std::to_string(held.size()) +
                               " bytes, not the " + std::to_string(wanted.size()) + " expected");
        struct stat info {};
        if (held != "<unreadable>" && stat(landsIn_.c_str(), &info) == 0 &&
            (info.st_mode & 07777) != mode_) {
            char shown[64];
            std::snprintf(shown, sizeof shown, "%04o, not %04o", info.st_mode & 07777, mode_);
            problems.push_back(landsIn_ + " has mode " + shown);
        }
    }
    if (kind_ == TargetKind::HardLinked &&
        Contents(folder_ + "/linked.mid") != (written ? std::string(bytes) : earlier_))
        problems.push_back("the other hard link does not hold what the file holds");
    if (rescue_ && rescue_->needed)
        problems.push_back(
            "the write waited for a reader of the FIFO, and got one only after 30 s");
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
