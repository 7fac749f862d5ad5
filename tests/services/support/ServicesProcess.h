#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace vistrel::test {

/// The real vistrel-services, as a child process with a temporary data folder of its own.
class ServicesProcess {
public:
    ServicesProcess();
    ServicesProcess(const ServicesProcess&) = delete;
    ~ServicesProcess();

    /// Waits until it listens; false when it ends instead. The text, when given, is a file for --import.
    bool start(const std::string& importText = {}, std::vector<std::string> moreArguments = {});
    /// Returns the exit code, or -1 when a signal ended it.
    int stop();
    void kill();
    /// Stops it and starts it on another port, with the same data.
    void restartElsewhere();
    /// The program that the next start runs: the one built, unless another is given.
    static std::filesystem::path builtProgram();
    void useProgram(std::filesystem::path program) { _program = std::move(program); }

    pid_t pid() const { return _pid; }
    /// Its first line, which `--services` takes.
    const std::string& prefix() const { return _prefix; }
    /// Scheme, host and port.
    std::string origin() const;
    int port() const;
    std::filesystem::path dataDir() const { return _folder / "data"; }
    /// A folder for the test's own files.
    const std::filesystem::path& folder() const { return _folder; }

private:
    int end(int signal);

    std::filesystem::path _folder;
    std::filesystem::path _program = builtProgram();
    std::string _prefix;
    pid_t _pid = 0;
};

} // namespace vistrel::test
