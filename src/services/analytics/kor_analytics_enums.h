/*
 * Names the actions, failures, ad kinds and progress states used in analytics calls; Undefined
 * comes first in each enum, so value-initialisation yields it.
 */
#pragma once

namespace Korvane::Engine::Analytics::Model {

enum class KorAdAction { Undefined, Loaded, Show, Error, Clicked, Request, RewardReceived };

enum class KorAdError {
    Undefined,
    Unknown,
    Offline,
    NoFill,
    InternalError,
    InvalidRequest,
    UnableToPrecache,
};

enum class KorAdType { Undefined, Video, RewardedVideo, Interstitial, Banner };
enum class KorAnalyticsProgressionStatus { Undefined, Start, Success, Fail };

}  // namespace Korvane::Engine::Analytics::Model
