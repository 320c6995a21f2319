#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/errors.h"

namespace Korvane::Engine::Monetization::Ads {

/// Why an ad failed. It travels in a result, and is never thrown.
struct KorAdLoadException : engine::Error {
    explicit KorAdLoadException(const std::string& message = "The ad failed to load.",
                                std::exception_ptr innerException = nullptr)
        : Error(message), InnerException(std::move(innerException)) {}

    std::exception_ptr InnerException;
};

namespace Model {

enum class KorBannerAdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class KorAdPlatform { Unsupported, Android, iOS };

/// What became of one ad, from its load to its close.
struct KorAdShowResult {
    /// Present together with `IsFailed`.
    std::optional<KorAdLoadException> Exception;
    bool IsClicked = false;
    /// For a banner, which stays on the screen: the show operation has finished.
    bool IsClosed = false;
    bool IsFailed = false;
    bool IsLoaded = false;
    bool IsOpened = false;
};

struct KorBannerAdShowResult : KorAdShowResult {};
struct KorInterstitialAdShowResult : KorAdShowResult {};

struct KorRewardedAdShowResult : KorAdShowResult {
    bool IsReceivedReward = false;
    double Amount = 0.0;
    std::string Type;
};

}  // namespace Model

}  // namespace Korvane::Engine::Monetization::Ads
