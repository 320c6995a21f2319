/*
 * Reads the analytics file back line by line, one JSON object to a line, and flattens the events
 * of one category into strings that a test can compare.
 */
#include "support/analytics_log.h"

#include <sstream>

#include "engine/reflect/json.h"

namespace support {

std::vector<std::string> AnalyticsEvents(const TestRuntime& runtime, std::string_view category) {
    std::vector<std::string> events;
    std::istringstream lines(ReadFile(runtime.DataDirectory() / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const engine::JsonDocument event(line, "analytics.jsonl");
        if (event.Reader().Member("event").Text() != category) {
            continue;
        }
        std::string& values = events.emplace_back();
        for (const auto& [name, value] : event.Reader().Members()) {
            if (name != "time" && name != "event") {
                // Values keep the order in which Members yields them; text goes in without its
                // JSON quotes.
                values += values.empty() ? "" : " ";
                values += value.IsText() ? value.Text() : value.Dump();
            }
        }
    }
    return events;
}

}  // namespace support
