/*
 * Defines the events and timers through which ad, design and progression data reach an analytics
 * service. Callers fill an `AdEvent` or pass plain values, and measure durations with timers told
 * apart by key, whose result can go into `AdEvent::Duration`.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sdk {

// `LocalAnalytics` records these enumerators through `EnumName`, so their names are part of its
// output.
enum class GAAdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class GAAdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
enum class GAAdError {
    Undefined,
    Unknown,
    Offline,
    NoFill,
    InternalError,
    InvalidRequest,
    UnableToPrecache,
};
enum class GAProgressionStatus { Undefined, Start, Complete, Fail };

struct AdEvent {
    GAAdAction Action = GAAdAction::Undefined;
    GAAdType Type = GAAdType::Undefined;
    std::string Provider;
    std::string Placement;
    /// As `StopTimer` returns it.
    std::optional<std::int64_t> Duration;
    // Left empty unless there is a reason to give; `LocalAnalytics` then omits the member.
    std::optional<GAAdError> NoAdReason;
};

/// What the game needs of an analytics service. Main thread only.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual void SetCustomId(const std::string& userId) = 0;

    virtual void NewAdEvent(const AdEvent& event) = 0;
    virtual void NewDesignEvent(const std::string& name, std::optional<float> value) = 0;
    virtual void NewProgressionEvent(GAProgressionStatus status, const std::string& progression,
                                     std::optional<int> score) = 0;

    // Timers with different keys run independently of one another.
    virtual void StartTimer(const std::string& key) = 0;
    virtual void PauseTimer(const std::string& key) = 0;
    virtual void ResumeTimer(const std::string& key) = 0;
    /// The milliseconds for which the timer ran; 0 when it was never started.
    virtual std::int64_t StopTimer(const std::string& key) = 0;
};

}  // namespace sdk
