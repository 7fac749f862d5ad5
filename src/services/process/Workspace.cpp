#include "services/process/Workspace.h"

#include "services/storage/Disk.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <system_error>
#include <thread>

namespace vistrel::services {

namespace {

using namespace std::chrono_literals;

std::vector<char*> pointersTo(const std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const auto& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

/// A converter sees nothing of the user's environment but where programs are, and keeps its own files in the folder.
std::vector<std::string> environmentFor(const std::filesystem::path& folder)
{
    const char* path = std::getenv("PATH");
    return {std::string("PATH=") + (path ? path : "/usr/bin:/bin"), "HOME=" + folder.string(),
            "TMPDIR=" + folder.string(), "LC_ALL=C.UTF-8", "OMP_THREAD_LIMIT=1"};
}

std::optional<pid_t> spawn(const std::vector<std::string>& command, const std::filesystem::path& folder,
                           const std::string& outputFile, int input = -1)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addchdir_np(&files, folder.c_str());
    if (input >= 0)
        posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    const int failure = posix_spawnp(&child, command.at(0).c_str(), &files, &attributes, pointersTo(command).data(),
                                     pointersTo(environmentFor(folder)).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return failure ? std::nullopt : std::optional(child);
}

/// Waits until the child has ended or its time is up. The child is left unreaped, so its id is still its own.
void awaitEnd(pid_t child, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (auto pause = 1ms; std::chrono::steady_clock::now() < deadline; pause = std::min(pause + 1ms, 10ms)) {
        siginfo_t state{};
        if (waitid(P_PID, child, &state, WEXITED | WNOHANG | WNOWAIT) != 0 || state.si_pid != 0)
            return;
        std::this_thread::sleep_for(pause);
    }
}

} // namespace

Workspace::Workspace()
{
    std::string pattern = std::filesystem::temp_directory_path() / "vistrel-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    _folder = pattern;
}

Workspace::~Workspace()
{
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void Workspace::write(std::string_view name, std::string_view content) const
{
    std::ofstream file(_folder / name, std::ios::binary);
    if (!(file << content << std::flush))
        throw std::runtime_error("cannot write a temporary file");
}

std::optional<std::string> Workspace::read(std::string_view name) const
{
    return readFile(_folder / name);
}

std::optional<std::string> Workspace::run(const std::vector<std::string>& command, std::chrono::seconds limit,
                                          std::string_view printedInto) const
{
    const auto child = spawn(command, _folder, std::string(printedInto));
    if (!child)
        return std::nullopt;
    awaitEnd(*child, limit);
    kill(-*child, SIGKILL);
    int status = 0;
    if (waitpid(*child, &status, 0) != *child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return read(printedInto);
}

std::unique_ptr<Workspace::Started> Workspace::start(const std::vector<std::string>& command,
                                                     std::string_view printedInto) const
{
    std::array<int, 2> input{};
    if (pipe2(input.data(), O_CLOEXEC) != 0)
        return nullptr;
    const auto child = spawn(command, _folder, std::string(printedInto), input[0]);
    close(input[0]);
    if (!child) {
        close(input[1]);
        return nullptr;
    }
    return std::make_unique<Started>(*child, input[1]);
}

Workspace::Started::~Started()
{
    close(_input);
    kill(-_process, SIGKILL);
    waitpid(_process, nullptr, 0);
}

bool Workspace::Started::running() const
{
    siginfo_t state{};
    return waitid(P_PID, _process, &state, WEXITED | WNOHANG | WNOWAIT) == 0 && state.si_pid == 0;
}

} // namespace vistrel::services
