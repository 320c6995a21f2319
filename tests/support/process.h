#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace support {

/// Another program, which is terminated if it still runs when this is destroyed.
class Process {
public:
    /// The first word is looked for on the path. Throws when it cannot be started.
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The next line of its standard output and error; nothing once it has closed them.
    std::optional<std::string> ReadLine() const;

    void Send(int signal) const;

    /// Its exit code, or minus the signal that ended it.
    int Wait();

private:
    pid_t id_ = 0;
    int output_ = -1;
};

/// An X server with no screen to show on.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// The value for `DISPLAY`.
    const std::string& Name() const { return name_; }

private:
    Process server_;
    std::string name_;
};

}  // namespace support
