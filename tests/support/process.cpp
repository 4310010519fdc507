/*
 * Starts a program as a child through `env`, collects its output in a temporary file and polls for
 * its end in real time. The exit status can be fetched from the system only once, so it is kept,
 * and both signalling and waiting look at the kept one first.
 */
#include "support/process.h"

#include <algorithm>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/resource/file_utils.h"

namespace support {

std::filesystem::path program() {
    return VORPELD_PROGRAM;
}

bool eventually(const std::function<bool()>& condition, engine::Seconds limit) {
    const auto start = std::chrono::steady_clock::now();
    while (!condition()) {
        if (std::chrono::steady_clock::now() - start > limit) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

Process::Process(const Words& command, const Words& environment) {
    // env takes the names that it is to remove before those that it sets.
    Words words{"env"};
    // With the environment {"A", "B=1"} and the command {"ls"}, the words become env -u A B=1 ls.
    for (const std::string& name : environment) {
        if (name.find('=') == std::string::npos) words.insert(words.end(), {"-u", name});
    }
    std::ranges::copy_if(environment, std::back_inserter(words),
                         [](const std::string& entry) { return entry.find('=') != std::string::npos; });
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    // These point into `words`, which must not change from here until the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder_ / "output").c_str(), O_CREAT | O_WRONLY,
                                     0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // `env` replaces itself with the command, so the pid is the command's own. A command that is
    // not found is no error here: `env` starts, then exits with 127.
    const int error = posix_spawnp(&pid_, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    // Asking first lets a display server take its socket away.
    signal(SIGTERM);
    if (wait(5s)) return;
    signal(SIGKILL);
    wait();
}

void Process::signal(int number) const {
    // Once the child has been waited for, its pid may belong to another process.
    if (!status_) ::kill(pid_, number);
}

std::optional<int> Process::wait(engine::Seconds limit) {
    int raw = 0;
    if (!status_ && eventually([&] { return ::waitpid(pid_, &raw, WNOHANG) == pid_; }, limit)) {
        // A child ended by SIGKILL, signal 9, gives 137.
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    return status_;
}

std::string Process::output() const {
    return engine::readFile(folder_ / "output").value_or("");
}

}  // namespace support
