// The one whole-file writer over every kind of target, in both its forms.
#include "files/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include <cerrno>
#include "write_targets.h"

namespace {

using armilo::testing::NameOf;
using armilo::testing::TempFolder;
using armilo::testing::WriteOutcome;
using armilo::testing::WriteTarget;

// Bytes enough to need more than one write to a FIFO.
std::string SomeBytes() {
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>('a' + i % 26);
    return bytes;
}

using armilo::FileErrorKind;

// The reason the writer gives for a kind, when it gives one: its kind, and the errno or the
// count of other links it names.
struct Reason {
    FileErrorKind kind;
    int value = 0;
};
std::optional<Reason> ReasonFor(armilo::testing::TargetKind kind) {
    using armilo::testing::TargetKind;
    switch (kind) {
        case TargetKind::FullDevice:
            return Reason{FileErrorKind::System, ENOSPC};
        case TargetKind::FifoNoReader:
            return Reason{FileErrorKind::NoFifoReader};
        case TargetKind::Folder:
            return Reason{FileErrorKind::IsAFolder};
        case TargetKind::MissingFolder:
            return Reason{FileErrorKind::MissingFolder};
        case TargetKind::ReadOnlyFolder:
            return Reason{FileErrorKind::FolderNotWritable};
        case TargetKind::ReadOnlyFile:
            return Reason{FileErrorKind::System, EACCES};
        case TargetKind::HardLinked:
            return Reason{FileErrorKind::OtherHardLinks, 1};
        case TargetKind::ImmutableFile:
            return Reason{FileErrorKind::System, EPERM};
        case TargetKind::SizeLimit:
            return Reason{FileErrorKind::System, EFBIG};
        case TargetKind::EmptyName:
            return Reason{FileErrorKind::EmptyName};
        default:
            return std::nullopt;
    }
}

// TMPDIR pointed at a folder of the test's own while it lives.
struct PrivateTemporaryFolder {
    TempFolder folder;
    std::optional<std::string> kept;
    PrivateTemporaryFolder() {
        if (const char* old = getenv("TMPDIR")) kept = old;
        setenv("TMPDIR", folder.path.c_str(), 1);
    }
    ~PrivateTemporaryFolder() {
        if (kept) {
            setenv("TMPDIR", kept->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
};

// A writer as a real one is: the bytes through write(2), a failure named by its errno.
bool WriteBytes(const std::string& path, const std::string& bytes, armilo::FileError& why) {
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    bool written = fd >= 0;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    if (!written) why = armilo::SystemFailure(errno);
    if (fd >= 0) close(fd);
    return written;
}

TEST(WholeFile, EveryKindOfTargetInBothForms) {
    const std::string bytes = SomeBytes();
    TempFolder cases;
    PrivateTemporaryFolder privateTemp;  // where the callback form keeps its file for a device
    for (const auto kind : armilo::testing::AllTargetKinds()) {
        for (const bool callback : {false, true}) {
            SCOPED_TRACE(std::string(NameOf(kind)) + (callback ? ", callback form" : ", bytes"));
            TempFolder folder(cases.path);
            WriteTarget target(kind, folder.path);
            if (!target.skipReason().empty()) {
                std::cout << "skipped " << NameOf(kind) << ": " << target.skipReason() << "\n";
                continue;
            }
            std::string handed;
            const auto error = callback
                                   ? armilo::ReplaceFile(
                                         target.path(),
                                         [&](const std::string& temporary, armilo::FileError& why) {
                                             handed = temporary;
                                             return WriteBytes(temporary, bytes, why);
                                         })
                                   : armilo::ReplaceFileWith(target.path(), bytes);
            const auto refusal = armilo::CheckTarget(target.path());
            const bool refusedEarly = refusal.has_value();
            switch (target.expected()) {
                case WriteOutcome::Written:
                    EXPECT_EQ(error, std::nullopt);
                    EXPECT_FALSE(refusedEarly);
                    break;
                case WriteOutcome::Refused:
                case WriteOutcome::Denied:
                    ASSERT_TRUE(refusedEarly);
                    EXPECT_EQ(refusal->kind == armilo::TargetRefusal::Kind::NotWritable,
                              target.expected() == WriteOutcome::Denied)
                        << static_cast<int>(refusal->error.kind);
                    EXPECT_TRUE(handed.empty()) << "the writer ran for a refused target";
                    break;
                case WriteOutcome::Failed:
                    EXPECT_FALSE(refusedEarly);
                    break;
            }
            if (target.expected() != WriteOutcome::Written) {
                ASSERT_TRUE(error.has_value());
                EXPECT_EQ(error->path, target.path());
                if (const auto reason = ReasonFor(kind)) {
                    EXPECT_EQ(error->kind, reason->kind) << static_cast<int>(error->kind);
                    if (reason->kind == FileErrorKind::System) {
                        EXPECT_EQ(error->error, reason->value) << error->error;
                    }
                    if (reason->kind == FileErrorKind::OtherHardLinks) {
                        EXPECT_EQ(error->links, reason->value);
                    }
                    // The folder a folder's refusal names is the target's own.
                    if (reason->kind == FileErrorKind::MissingFolder ||
                        reason->kind == FileErrorKind::FolderNotWritable) {
                        EXPECT_EQ(error->folder,
                                  std::filesystem::path(target.path()).parent_path().string());
                    }
                }
            }
            // Writers that pick their format from the name see the target's suffix.
            const std::string suffix = std::filesystem::path(target.path()).extension().string();
            if (!handed.empty()) {
                EXPECT_TRUE(handed.ends_with(suffix)) << handed;
            }
            for (const std::string& problem : target.problemsAfter(bytes)) ADD_FAILURE() << problem;
            EXPECT_EQ(armilo::testing::NamesIn(privateTemp.folder.path),
                      std::vector<std::string>{});
        }
    }
}

// A write that fails half-way (the callback says so) leaves the earlier file and nothing else.
TEST(WholeFile, AFailedWriterLeavesTheEarlierFile) {
    TempFolder folder;
    const std::string path = folder.file("modes.mid");
    std::ofstream(path) << "earlier";
    const auto error =
        armilo::ReplaceFile(path, [](const std::string& temporary, armilo::FileError& why) {
            std::ofstream(temporary) << "half";
            why = armilo::Failure(FileErrorKind::SynthWriteFailed);
            why.detail = "the render failed";
            return false;
        });
    ASSERT_TRUE(error.has_value());
    armilo::FileError wanted = armilo::Failure(FileErrorKind::SynthWriteFailed);
    wanted.path = path;
    wanted.detail = "the render failed";
    EXPECT_EQ(*error, wanted);
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier");
    EXPECT_EQ(armilo::testing::NamesIn(folder.path), std::vector<std::string>{"modes.mid"});
}

// The new file keeps the earlier one's mode, whatever the umask; a new name gets the umask's.
TEST(WholeFile, ModesComeFromTheEarlierFileElseFromTheUmask) {
    const struct {
        mode_t earlier;  // 0: no earlier file
        mode_t mask;
        mode_t wanted;
    } table[] = {
        {0600, 022, 0600}, {0664, 022, 0664}, {0640, 077, 0640},
        {0, 022, 0644},    {0, 002, 0664},    {0, 077, 0600},
    };
    const mode_t kept = umask(022);
    for (const auto& row : table) {
        for (const bool callback : {false, true}) {
            SCOPED_TRACE(std::to_string(row.earlier) + " " + std::to_string(row.mask));
            TempFolder folder;
            const std::string path = folder.file("modes.tsv");
            if (row.earlier != 0) {
                std::ofstream(path) << "earlier";
                chmod(path.c_str(), row.earlier);
            }
            umask(row.mask);
            const auto error =
                callback
                    ? armilo::ReplaceFile(path,
                                          [&](const std::string& temporary, armilo::FileError&) {
                                              // Nobody else may read what goes in.
                                              struct stat info {};
                                              stat(temporary.c_str(), &info);
                                              EXPECT_EQ(info.st_mode & 07777 & ~row.wanted, 0u);
                                              std::ofstream(temporary) << "new";
                                              return true;
                                          })
                    : armilo::ReplaceFileWith(path, "new");
            umask(022);
            ASSERT_EQ(error, std::nullopt);
            struct stat info {};
            ASSERT_EQ(stat(path.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, row.wanted);
        }
    }
    umask(kept);
}

// Root's replacement of another user's file leaves it theirs.
TEST(WholeFile, RootKeepsTheEarlierFilesOwnerAndGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
    TempFolder folder;
    const std::string path = folder.file("modes.mid");
    std::ofstream(path) << "earlier";
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(armilo::ReplaceFileWith(path, "new"), std::nullopt);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

// An ordinary user's write-protected file in their own writable folder: the rename would go
// through, so only the writer's own check keeps the file.
TEST(WholeFile, AnOrdinaryUsersWriteProtectedFileIsRefused) {
    TempFolder folder;
    const std::string path = folder.file("modes.mid");
    std::ofstream(path) << "earlier";
    chmod(path.c_str(), 0444);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    }
    const std::string said = armilo::testing::AsOrdinaryUser(folder.path, [&]() -> std::string {
        const auto refusal = armilo::CheckTarget(path);
        if (!refusal || refusal->kind != armilo::TargetRefusal::Kind::NotWritable)
            return "not refused as not writable";
        const auto error = armilo::ReplaceFileWith(path, "new");
        armilo::FileError wanted = armilo::SystemFailure(EACCES);
        wanted.path = path;
        if (error != wanted) return "refused otherwise, or written";
        return "";
    });
    if (said.starts_with("skip:")) GTEST_SKIP() << said;
    EXPECT_EQ(said, "");
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier");
    EXPECT_EQ(armilo::testing::NamesIn(folder.path), std::vector<std::string>{"modes.mid"});
}

// Names as long as a name may be, or nearly, and one whose suffix alone is that long.
TEST(WholeFile, NamesUpToTheLongestAreWritten) {
    TempFolder folder;
    std::vector<std::string> names;
    for (std::size_t length = 249; length <= 255; ++length)
        names.push_back(std::string(length - 4, 'n') + ".mid");
    names.push_back("n." + std::string(253, 's'));
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        for (const bool callback : {false, true}) {
            const std::string path = folder.file(name);
            const auto error = callback ? armilo::ReplaceFile(
                                              path,
                                              [](const std::string& temporary, armilo::FileError&) {
                                                  std::ofstream(temporary) << "new";
                                                  return true;
                                              })
                                        : armilo::ReplaceFileWith(path, "new");
            EXPECT_EQ(error, std::nullopt);
            EXPECT_EQ(armilo::testing::NamesIn(folder.path), std::vector<std::string>{name});
            std::filesystem::remove(path);
        }
    }
}

}  // namespace
