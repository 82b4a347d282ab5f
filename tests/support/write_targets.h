// What a file write may be pointed at, one of each kind, and what must hold after the write:
// the bytes where they belong, an earlier file as it was when the write failed, no device node
// or FIFO ever replaced, no file left over. Shared by the writer's, the CLI's and the window's
// tests, so that the three see the same table.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace armilo::testing {

enum class TargetKind {
    Absent,
    Regular,
    LinkToFile,
    DanglingLink,
    Fifo,            // with a reader, open before the write, that keeps what it reads
    FifoNoReader,    // nobody reads it: the window fails at once, the CLI would wait
    CharDevice,      // made with mknod in the test's folder: a null device
    FullDevice,      // made with mknod in the test's folder: always full
    Folder,          // an existing folder as the target
    MissingFolder,   // a file in a folder that does not exist
    ReadOnlyFolder,  // a new file in a folder nobody may write to
    ReadOnlyFile,    // an earlier file without write permission: refused, but root may write it
    PrivateFile,     // an earlier file of mode 0600, which the new one keeps
    HardLinked,      // an earlier file with a second hard link: refused, both links kept
    ImmutableFile,   // an earlier file in a writable folder that cannot be replaced
    SizeLimit,       // room for a few bytes only (a file size limit while the target lives)
    LongestName,     // a new file whose name is as long as a name may be
    EmptyName,
};

// What the write does with it: writes, refuses before any action (a bad name, or a target the
// user may not write), or fails while writing.
enum class WriteOutcome { Written, Refused, Denied, Failed };

std::vector<TargetKind> AllTargetKinds();
const char* NameOf(TargetKind kind);

class WriteTarget {
  public:
    // Sets the target up in `folder` (an empty folder of the test's own).
    WriteTarget(TargetKind kind, const std::string& folder);
    ~WriteTarget();
    WriteTarget(const WriteTarget&) = delete;
    WriteTarget& operator=(const WriteTarget&) = delete;

    // Why this kind cannot be set up here (not root, a file system without the immutable flag),
    // or empty.
    const std::string& skipReason() const { return skip_; }
    const std::string& path() const { return path_; }
    WriteOutcome expected() const { return expected_; }

    // What is wrong after a write meant to hold `bytes` ended: empty when everything is as it
    // should be for this kind and its expected outcome.
    std::vector<std::string> problemsAfter(std::string_view bytes);

  private:
    struct Node {
        std::string path;
        mode_t mode = 0;
        dev_t rdev = 0;
        ino_t inode = 0;
    };
    void snapshot(const std::string& path);
    void stopReader();

    TargetKind kind_;
    std::string folder_;
    std::string path_;
    std::string landsIn_;  // the regular file that holds the bytes after a write, if any
    std::string earlier_;  // what it held before
    std::vector<std::string> namesBefore_;
    std::vector<Node> nodes_;  // links, devices and FIFOs that must stay what they are
    WriteOutcome expected_ = WriteOutcome::Written;
    std::string skip_;
    mode_t mode_ = 0;  // the mode the written file must have, when it is a regular file
    bool sizeLimited_ = false;
    rlim_t savedLimit_ = 0;
    void (*savedXfsz_)(int) = nullptr;
    void liftSizeLimit();
    std::thread reader_;
    struct Received {
        std::string bytes;
        std::atomic<bool> done{false};
    };
    std::shared_ptr<Received> received_;
    struct Rescue {
        std::mutex mutex;
        std::condition_variable over;
        bool released = false;
        bool needed = false;
    };
    std::shared_ptr<Rescue> rescue_;
    std::thread rescuer_;
};

// Runs `body` in a child process as an ordinary user (nobody, when the tests run as root, so
// that permissions apply), with `folder` given to that user. Returns what `body` returned (empty
// when all is well), or "skip: ..." when no ordinary user can be taken.
std::string AsOrdinaryUser(const std::string& folder, const std::function<std::string()>& body);

// The names in `folder`, sorted.
std::vector<std::string> NamesIn(const std::string& folder);

// A folder of the test's own under the temporary folder, removed with what it holds.
struct TempFolder {
    std::string path;
    TempFolder();
    explicit TempFolder(const std::string& parent);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string file(const std::string& name) const { return path + "/" + name; }
    // The names in the folder, sorted.
    std::vector<std::string> names() const;
};

}  // namespace armilo::testing
