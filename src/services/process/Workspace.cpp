#include "services/process/Workspace.h"

#include "services/storage/Disk.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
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

/// Waits until the child has ended, its time is up or its watch finds it stuck. The child is left unreaped, so its id
/// is still its own.
void awaitEnd(pid_t child, std::chrono::seconds limit, const Workspace::Watch& stillWorking)
{
    constexpr auto watchEvery = 1s;
    const auto started = std::chrono::steady_clock::now();
    const auto deadline = started + limit;
    auto nextWatch = started + watchEvery;
    for (auto pause = 1ms; std::chrono::steady_clock::now() < deadline; pause = std::min(pause + 1ms, 10ms)) {
        siginfo_t state{};
        if (waitid(P_PID, child, &state, WEXITED | WNOHANG | WNOWAIT) != 0 || state.si_pid != 0)
            return;
        if (stillWorking && std::chrono::steady_clock::now() >= nextWatch) {
            if (!stillWorking(child))
                return;
            nextWatch = std::chrono::steady_clock::now() + watchEvery;
        }
        std::this_thread::sleep_for(pause);
    }
}

constexpr std::string_view folderPrefix = "vistrel-";

/// The fields of a process's entry in the system's table that follow its name, counted from 1 for its state. Empty
/// when there is no such process.
std::vector<std::string> statusOf(const std::string& process)
{
    const std::string stat = readProcessFile("/proc/" + process + "/stat");
    // The program's name, in parentheses, may hold anything; the fields after it are numbers and its state.
    const std::size_t name = stat.rfind(')');
    std::vector<std::string> fields{""};
    for (std::size_t at = stat.find_first_not_of(' ', name == stat.npos ? stat.npos : name + 1); at < stat.size();
         at = stat.find_first_not_of(" \n", at)) {
        const auto end = std::min(stat.find_first_of(" \n", at), stat.size());
        fields.push_back(stat.substr(at, end - at));
        at = end;
    }
    return fields.size() > 1 ? fields : std::vector<std::string>{};
}

/// Whether the text is digits alone, as the table's numbers are.
bool isDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// When the process began, in clock ticks since the machine started: with the number, which the system gives again
/// to later processes, it names one process. Nothing when there is no such process.
std::optional<std::string> startOf(const std::string& process)
{
    constexpr std::size_t startField = 20;
    const auto fields = statusOf(process);
    if (fields.size() <= startField || !isDigits(fields[startField]))
        return std::nullopt;
    return fields[startField];
}

/// A number as a workspace writes it: digits alone and no leading zero, since the system's table of processes knows
/// a running process by no other spelling.
bool isNumber(std::string_view text)
{
    return !text.empty() && text.size() <= 20 && text.front() != '0' &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// The process that made the folder, as its number and start time, when the name is one that a workspace has.
std::optional<std::pair<std::string, std::string>> makerOf(std::string_view name)
{
    if (!name.starts_with(folderPrefix))
        return std::nullopt;
    name.remove_prefix(folderPrefix.size());
    const auto first = name.find('-');
    const auto second = first == name.npos ? name.npos : name.find('-', first + 1);
    if (second == name.npos || name.size() - second - 1 != 6)
        return std::nullopt;
    const auto process = name.substr(0, first);
    const auto start = name.substr(first + 1, second - first - 1);
    if (!isNumber(process) || !isNumber(start))
        return std::nullopt;
    return std::pair{std::string(process), std::string(start)};
}

/// Whether the process that made a folder has ended: no process has its number, or one that began at another time.
/// Where that cannot be read, it counts as running.
bool hasEnded(const std::string& process, const std::string& start)
{
    std::error_code unknown;
    if (!std::filesystem::exists("/proc/" + process, unknown))
        return !unknown;
    const auto now = startOf(process);
    return now && *now != start;
}

enum class Removal : std::uint8_t { Done, Again, Stuck, Stopped };

/// Whether a removal that failed so may succeed when tried again: what another clearing took from under it, or a
/// folder that this pass found not yet empty for that reason.
bool mayBeRaced(const std::error_code& failure)
{
    return failure == std::errc::no_such_file_or_directory || failure == std::errc::directory_not_empty;
}

/// Removes a folder with everything in it, one entry at a time and the deepest folders first, never following a link.
Removal removeTree(const std::filesystem::path& folder, const std::stop_token& stop)
{
    bool again = false;
    const auto removeOne = [&](const std::filesystem::path& path) {
        std::error_code failed;
        std::filesystem::remove(path, failed);
        if (failed && !mayBeRaced(failed))
            return false;
        again = again || failed;
        return true;
    };
    std::error_code failed;
    // What took the folder's place meanwhile is not gone into, only removed: a link leads elsewhere.
    if (std::filesystem::symlink_status(folder, failed).type() != std::filesystem::file_type::directory)
        return failed == std::errc::no_such_file_or_directory || removeOne(folder) ? Removal::Done : Removal::Stuck;
    std::vector<std::filesystem::path> folders{folder};
    for (std::filesystem::recursive_directory_iterator entry(folder, failed), end; !failed && entry != end;
         entry.increment(failed)) {
        if (stop.stop_requested())
            return Removal::Stopped;
        std::error_code unknown;
        // Folders are removed once they are empty, last; anything else, a link to a folder too, at once.
        if (entry->symlink_status(unknown).type() == std::filesystem::file_type::directory)
            folders.push_back(entry->path());
        else if (!unknown && !removeOne(entry->path()))
            return Removal::Stuck;
    }
    if (failed && !mayBeRaced(failed))
        return Removal::Stuck;
    again = again || failed;
    for (auto at = folders.rbegin(); at != folders.rend(); ++at) {
        if (stop.stop_requested())
            return Removal::Stopped;
        if (!removeOne(*at))
            return Removal::Stuck;
    }
    std::error_code unknown;
    return std::filesystem::symlink_status(folder, unknown).type() == std::filesystem::file_type::not_found
               ? Removal::Done
           : again ? Removal::Again
                   : Removal::Stuck;
}

} // namespace

std::string readProcessFile(const std::string& path)
{
    // The system's files of processes tell no size, so they are read to their end. A read fails, rather than ending
    // early, when the process ends meanwhile: what was read by then tells as little as no process at all.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    std::string content;
    std::array<char, 4096> block{};
    for (;;) {
        const auto got = ::read(file, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got < 0)
                content.clear();
            break;
        }
        content.append(block.data(), static_cast<std::size_t>(got));
    }
    close(file);
    return content;
}

std::uint64_t processorTimeOf(pid_t group)
{
    // Fields after the name: the group is the 3rd, the time spent for the program and in the system the 12th and 13th.
    constexpr std::size_t groupField = 3, userField = 12, systemField = 13;
    const auto groupText = std::to_string(group);
    std::uint64_t spent = 0;
    std::error_code failed;
    for (std::filesystem::directory_iterator entry("/proc", failed), end; !failed && entry != end;
         entry.increment(failed)) {
        const auto name = entry->path().filename().string();
        if (!isDigits(name))
            continue;
        const auto fields = statusOf(name);
        if (fields.size() <= systemField || fields[groupField] != groupText || !isDigits(fields[userField]) ||
            !isDigits(fields[systemField]))
            continue;
        spent += std::stoull(fields[userField]) + std::stoull(fields[systemField]);
    }
    return spent;
}

void Workspace::clearLeftBehind(const std::function<void(const std::filesystem::path&)>& beforeRemoving,
                                const std::stop_token& stop)
{
    std::error_code failed;
    const auto temporary = std::filesystem::temp_directory_path(failed);
    // Without the system's table of processes nothing can be told of any maker.
    if (failed || !startOf(std::to_string(getpid())))
        return;
    std::vector<std::filesystem::path> left;
    for (std::filesystem::directory_iterator entry(temporary, failed), end; !failed && entry != end;
         entry.increment(failed)) {
        if (stop.stop_requested())
            return;
        const auto maker = makerOf(entry->path().filename().native());
        struct stat status{};
        // Only real folders of this user: never what a link leads to, nor what another user put there.
        if (maker && lstat(entry->path().c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
            status.st_uid == getuid() && hasEnded(maker->first, maker->second))
            left.push_back(entry->path());
    }
    for (const auto& folder : left) {
        if (stop.stop_requested())
            return;
        if (beforeRemoving)
            beforeRemoving(folder);
        // Services that start at the same time clear the same folders, and each finds files gone that the other took
        // from under it: each goes on until the folder is gone, so that neither is done before.
        for (int attempt = 0; attempt < 10'000; ++attempt)
            if (removeTree(folder, stop) != Removal::Again)
                break;
    }
}

Workspace::Workspace()
{
    // Unmarked, where the start cannot be read, it is never taken for one that was left.
    static const auto maker = [] {
        const auto self = std::to_string(getpid());
        const auto start = startOf(self);
        return start ? self + "-" + *start + "-" : std::string();
    }();
    std::string pattern = std::filesystem::temp_directory_path() / (std::string(folderPrefix) + maker + "XXXXXX");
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
    return run(command, limit, {}, printedInto);
}

std::optional<std::string> Workspace::run(const std::vector<std::string>& command, std::chrono::seconds limit,
                                          const Watch& stillWorking, std::string_view printedInto) const
{
    const auto child = spawn(command, _folder, std::string(printedInto));
    if (!child)
        return std::nullopt;
    awaitEnd(*child, limit, stillWorking);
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
