/*
 * Runs the services as a child process, steered by signals and known by the first line it prints.
 * start fills _pid and _prefix; stop and kill both go through end, which reaps the child and sets
 * _pid back to 0, the mark for no child. The folder lasts as long as the object, so a restart
 * finds the same data.
 */
#include "services/support/ServicesProcess.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace vistrel::test {

ServicesProcess::ServicesProcess()
{
    std::string name = std::filesystem::temp_directory_path() / "vistrel-services-XXXXXX";
    _folder = mkdtemp(name.data());
}

ServicesProcess::~ServicesProcess()
{
    kill();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

bool ServicesProcess::start(const std::string& importText, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {_program, "--data-dir", dataDir(), "--port", "0"});
    if (!importText.empty()) {
        std::ofstream(_folder / "import.json") << importText;
        arguments.insert(arguments.end(), {"--import", _folder / "import.json"});
    }
    // These pointers lead into the strings of `arguments`, which must not change until the spawn
    // is done.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (posix_spawn(&_pid, argv.front(), &actions, nullptr, argv.data(), environ) != 0)
        _pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, a child that died without a word would never bring
    // the read below to its end.
    close(output[1]);

    _prefix.clear();
    for (char character; read(output[0], &character, 1) == 1 && character != '\n';)
        _prefix += character;
    close(output[0]);
    if (_prefix.empty())
        kill();
    return !_prefix.empty();
}

int ServicesProcess::stop()
{
    return end(SIGTERM);
}

void ServicesProcess::kill()
{
    end(SIGKILL);
}

std::filesystem::path ServicesProcess::builtProgram()
{
    return VISTREL_SERVICES_PROGRAM;
}

void ServicesProcess::restartElsewhere()
{
    const int oldPort = port();
    do {
        stop();
        // port() is asked only after a successful start, since it throws on an empty prefix; a
        // failed start ends the loop too.
        std::filesystem::remove(dataDir() / "port");
    } while (start() && port() == oldPort);
}

std::string ServicesProcess::origin() const
{
    return _prefix.substr(0, _prefix.find("/preloader/"));
}

int ServicesProcess::port() const
{
    return std::stoi(_prefix.substr(_prefix.rfind(':') + 1));
}

int ServicesProcess::end(int signal)
{
    // Signalling pid 0 would hit the test's own process group.
    if (!_pid)
        return 0;
    int status = 0;
    ::kill(_pid, signal);
    // A stop that hangs fails the test rather than holding it for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (waitpid(_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(_pid, SIGKILL);
            waitpid(_pid, &status, 0);
            _pid = 0;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    _pid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace vistrel::test
