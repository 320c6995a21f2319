/*
 * Starts a program with its output and errors joined in one pipe, reads that line by line, and
 * ends the program on destruction. VirtualDisplay builds on this to run Xvfb and learn its display
 * number.
 */
#include "support/process.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

Process::Process(std::vector<std::string> command) {
    // The extra element stays null and ends the argument list, as posix_spawnp requires.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(),
                           [](std::string& word) { return word.data(); });

    std::array<int, 2> ends{};
    // The child loses both original ends on exec, while the copies made by dup2 stay open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error =
        posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end still open here, reading would never see the end of the output.
    close(ends[1]);
    output_ = ends[0];
    if (error != 0) {
        // The destructor does not run when the constructor throws, so the pipe is closed here.
        close(output_);
        throw std::system_error(error, std::generic_category(), command[0]);
    }
}

Process::~Process() {
    if (id_ != 0) {
        Send(SIGTERM);
        Wait();
    }
    close(output_);
}

std::optional<std::string> Process::ReadLine() const {
    std::string line;
    // Goes byte by byte so that nothing past the newline is taken. A last line without a newline
    // is dropped.
    for (char next = 0; read(output_, &next, 1) == 1; line += next) {
        if (next == '\n') {
            return line;
        }
    }
    return std::nullopt;
}

void Process::Send(int signal) const {
    if (id_ != 0) {
        kill(id_, signal);
    }
}

int Process::Wait() {
    int status = 0;
    // Clearing the id keeps Send and the destructor from signalling a process that has already
    // been reaped.
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-nolisten", "tcp",
               "-noreset"}) {
    // It picks a free number, and prints that once it is ready.
    while (const std::optional<std::string> line = server_.ReadLine()) {
        // Messages share the pipe with the number, so only a line of digits counts: "99" becomes
        // ":99".
        if (!line->empty() && line->find_first_not_of("0123456789") == std::string::npos) {
            name_ = ":" + *line;
            return;
        }
    }
    throw std::runtime_error("Xvfb did not start.");
}

}  // namespace support
