#include "core/dorelik/debug_trace_listener.h"

#include "engine/base/errors.h"
#include "engine/base/text_format.h"
#include "engine/log/log.h"

namespace Dorelik::Logging {

DebugTraceListener& DebugTraceListener::Instance() {
    // It has no state, so one may serve every launch.
    static DebugTraceListener instance;
    return instance;
}

void DebugTraceListener::Write(std::string_view message) {
    try {
        engine::Log::Info(engine::Format(message));
    } catch (const engine::FormatError&) {
        engine::Log::Info(message);
    }
}

}  // namespace Dorelik::Logging
