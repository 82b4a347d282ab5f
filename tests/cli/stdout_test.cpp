// The built armilo-cli against a stdout that fails: a full device, a pipe nobody reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Ending {
    int status = -1;  // exit status, or -1 when a signal ended it
    int signal = 0;
    std::string err;
};

// Runs armilo-cli --list with `stdoutFd` as its stdout; `ignorePipe` starts it with SIGPIPE
// ignored, as some shells and services do.
Ending RunList(int stdoutFd, bool ignorePipe) {
    int errPipe[2];
    EXPECT_EQ(pipe(errPipe), 0);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, stdoutFd, 1);
    posix_spawn_file_actions_adddup2(&files, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&files, errPipe[0]);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeOnly;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    // An ignored signal stays ignored across exec; a default one is reset to default here.
    const auto previous = std::signal(SIGPIPE, ignorePipe ? SIG_IGN : SIG_DFL);
    if (!ignorePipe) {
        posix_spawnattr_setsigdefault(&attributes, &pipeOnly);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    std::string program = ARMILO_CLI;
    std::string list = "--list";
    std::vector<char*> argv{program.data(), list.data(), nullptr};
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &files, &attributes, argv.data(), environ);
    std::signal(SIGPIPE, previous);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    close(errPipe[1]);
    Ending ending;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        close(errPipe[0]);
        return ending;
    }
    char buffer[256];
    for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;) {
        ending.err.append(buffer, static_cast<std::size_t>(n));
    }
    close(errPipe[0]);
    int wait = 0;
    waitpid(pid, &wait, 0);
    if (WIFEXITED(wait)) ending.status = WEXITSTATUS(wait);
    if (WIFSIGNALED(wait)) ending.signal = WTERMSIG(wait);
    return ending;
}

const std::string kWriteError = "armilo-cli: écriture impossible sur la sortie standard\n";

// A full device of the test's own, with the numbers of the system's.
TEST(CliStdout, FullDeviceIsStatusThreeWithAMessage) {
    if (geteuid() != 0) GTEST_SKIP() << "mknod needs root";
    char folder[] = "/tmp/armilo-stdout-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string device = std::string(folder) + "/full";
    ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 7)), 0);
    const int full = open(device.c_str(), O_WRONLY);
    unlink(device.c_str());
    rmdir(folder);
    ASSERT_GE(full, 0);
    const Ending ending = RunList(full, false);
    close(full);
    EXPECT_EQ(ending.status, 3);
    EXPECT_EQ(ending.err, kWriteError);
}

TEST(CliStdout, ClosedPipeEndsQuietlyBySigpipe) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    close(out[0]);  // nobody will read: the first write raises SIGPIPE
    const Ending ending = RunList(out[1], false);
    close(out[1]);
    EXPECT_EQ(ending.signal, SIGPIPE);
    EXPECT_EQ(ending.err, "");
}

TEST(CliStdout, ClosedPipeWithSigpipeIgnoredIsAWriteError) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    close(out[0]);
    const Ending ending = RunList(out[1], true);
    close(out[1]);
    EXPECT_EQ(ending.status, 3);
    EXPECT_EQ(ending.err, kWriteError);
}

}  // namespace
