#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel::services {

/// The content of a file in the system's table of processes, such as `/proc/PID/stat`, read to its end. Empty when it
/// cannot be read whole, as when there is no such process or it ends during the read.
std::string readProcessFile(const std::string& path);

/// The processor time, in clock ticks, that the running processes of a group have used so far: it changes while any of
/// them works. 0 when none runs.
std::uint64_t processorTimeOf(pid_t group);

/// A private temporary folder in which converters run. It is removed with the object.
///
/// File names are always our own constants, never text from a request. The folder's name carries the number and the
/// start time of the process that made it, by which later services tell the folders of one that was killed.
class Workspace {
public:
    Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace();

    /// Removes the folders in the temporary directory that processes of this user, since ended, made and left, as a
    /// killed one does; `beforeRemoving` is told of each first. Folders of running processes and whatever is not such
    /// a folder are left as they are. A folder is removed entry by entry, so that a stop asked for ends it after the
    /// entry at hand, however large the folder.
    static void clearLeftBehind(const std::function<void(const std::filesystem::path&)>& beforeRemoving = {},
                                const std::stop_token& stop = {});

    const std::filesystem::path& folder() const { return _folder; }
    void write(std::string_view name, std::string_view content) const;
    /// The file's content; nothing when a converter did not make it.
    std::optional<std::string> read(std::string_view name) const;

    /// Runs a program in the folder, without a shell, and gives what it printed. Gives nothing when the program is not
    /// installed, fails, or passes the time limit, which ends it together with its children. Programs that run side by
    /// side print each into a file of its own name.
    std::optional<std::string> run(const std::vector<std::string>& command, std::chrono::seconds limit,
                                   std::string_view printedInto = "printed.txt") const;
    /// Asked about once a second, with the program's process group, whether its work still moves; when it says no, the
    /// program is ended as at its time limit.
    using Watch = std::function<bool(pid_t group)>;
    std::optional<std::string> run(const std::vector<std::string>& command, std::chrono::seconds limit,
                                   const Watch& stillWorking, std::string_view printedInto = "printed.txt") const;

    /// A program started in the folder, as `run` runs one, that goes on by itself. It is ended, together with its
    /// children, with the object. Its input is a pipe that closes when these services end, however they end, which
    /// the program may watch to end with them.
    class Started {
    public:
        Started(pid_t process, int input) : _process(process), _input(input) {}
        Started(const Started&) = delete;
        Started& operator=(const Started&) = delete;
        ~Started();
        /// Whether it has not ended by itself.
        bool running() const;
        /// Its process group, which its children share unless they leave it.
        pid_t group() const { return _process; }

    private:
        pid_t _process;
        int _input;
    };
    /// Nothing when the program is not installed.
    std::unique_ptr<Started> start(const std::vector<std::string>& command,
                                   std::string_view printedInto = "printed.txt") const;

private:
    std::filesystem::path _folder;
};

} // namespace vistrel::services
