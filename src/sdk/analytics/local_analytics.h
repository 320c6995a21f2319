#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/json.h"
#include "sdk/analytics/analytics_sdk.h"

namespace sdk {

/// Analytics that never leave the device: each event is one line of JSON in a file in the
/// persistent data directory. A full file replaces the previous one, and a new one is begun.
class LocalAnalytics final : public AnalyticsSdk {
public:
    static constexpr std::string_view kFile = "analytics.jsonl";
    static constexpr std::string_view kPreviousFile = "analytics.previous.jsonl";
    static constexpr std::uintmax_t kMaxFileBytes = 256UL * 1024UL;

    void Initialize() override;
    void SetCustomId(const std::string& userId) override { userId_ = userId; }

    void NewAdEvent(const AdEvent& event) override;
    void NewDesignEvent(const std::string& name, std::optional<float> value) override;
    void NewProgressionEvent(GAProgressionStatus status, const std::string& progression,
                             std::optional<int> score) override;

    void StartTimer(const std::string& key) override;
    void PauseTimer(const std::string& key) override;
    void ResumeTimer(const std::string& key) override;
    std::int64_t StopTimer(const std::string& key) override;

private:
    /// In seconds of unscaled time.
    struct Stopwatch {
        double Counted = 0.0;
        std::optional<double> RunningSince;
    };

    void Record(std::string_view category,
                const std::function<void(const engine::JsonWriter&)>& writeDetails);
    void Append(const std::string& line);

    std::string userId_;
    std::map<std::string, Stopwatch> timers_;
    bool hasWarned_ = false;
};

}  // namespace sdk
