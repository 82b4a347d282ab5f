// What a file write may be pointed at, one of each kind, and what must hold after the write:
// the bytes where they belong, an earlier file as it was when the write failed, no device node
// or FIFO ever replaced, no file left over. Shared by the writer's, the CLI's and the window's
// tests, so that the three see the same table.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <memory>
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
    Fifo,            // with a reader that keeps what it reads
    CharDevice,      // made with mknod in the test's folder: a second /dev/null
    DevNull,         // the system's own
    DevFull,         // the system's own, always full
    Folder,          // an existing folder as the target
    MissingFolder,   // a file in a folder that does not exist
    ReadOnlyFolder,  // a new file in a folder nobody may write to
    ImmutableFile,   // an earlier file in a writable folder that cannot be replaced
    EmptyName,
};

// What the write does with it: writes, refuses before any action, or fails while writing.
enum class WriteOutcome { Written, Refused, Failed };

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
    std::thread reader_;
    struct Received {
        std::string bytes;
        std::atomic<bool> done{false};
    };
    std::shared_ptr<Received> received_;
};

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
