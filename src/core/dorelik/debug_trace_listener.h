#pragma once

#include <string_view>

namespace Dorelik::Logging {

/// Receives trace output.
class TraceListener {
public:
    virtual ~TraceListener() = default;

    virtual void Write(std::string_view message) = 0;
    virtual void WriteLine(std::string_view message) = 0;
};

/// Sends trace output to the engine's log, a line for each message. Doubled braces come out
/// single, unless the message is no valid format: then it is logged as it stands.
class DebugTraceListener final : public TraceListener {
public:
    static DebugTraceListener& Instance();

    void Write(std::string_view message) override;
    void WriteLine(std::string_view message) override { Write(message); }

private:
    DebugTraceListener() = default;
};

}  // namespace Dorelik::Logging
