#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/reactive/signal.h"
#include "engine/reflect/type_builder.h"

namespace sdk {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class AdSize { Banner };
enum class AdapterState { NotReady, Ready };

/// How the start of one of the SDK's mediation adapters went.
struct AdapterStatus {
    static void Describe(engine::TypeBuilder<AdapterStatus>& type) {
        type.Field("InitializationState", &AdapterStatus::InitializationState)
            .Field("Description", &AdapterStatus::Description)
            .Field("Latency", &AdapterStatus::Latency);
    }

    AdapterState InitializationState = AdapterState::NotReady;
    std::string Description;
    /// In milliseconds.
    int Latency = 0;
};

/// By the adapter's name.
using AdapterStatuses = std::map<std::string, AdapterStatus>;

/// The settings of a request. Only the defaults are ever asked for.
struct AdRequest {};

struct AdLoadError {
    std::string Message;
};

struct AdReward {
    double Amount = 0.0;
    std::string Type;
};

/// What every kind of ad has.
class Ad {
public:
    virtual ~Ad() = default;

    /// Takes the ad off the screen for good.
    virtual void Destroy() = 0;

    engine::Signal<> Clicked;
    engine::Signal<> ContentOpened;
    engine::Signal<> ContentClosed;
};

/// A strip that appears once it has loaded, and may load again by itself.
class BannerView : public Ad {
public:
    virtual void SetPosition(AdPosition position) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Hide() = 0;

    engine::Signal<> Loaded;
    engine::Signal<const AdLoadError&> LoadFailed;
};

/// A loaded interstitial or rewarded ad. It can be shown once.
class FullScreenAd : public Ad {
public:
    virtual bool CanShowAd() const = 0;

    /// Only a rewarded ad calls `onReward`.
    virtual void Show(std::function<void(const AdReward&)> onReward) = 0;

    virtual std::string ResponseInfo() const = 0;
};

/// What the game needs of an ad network. Call it on the main thread; its callbacks and the signals
/// of its ads may come on any.
class AdsSdk {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdLoadError> error)>;

    virtual ~AdsSdk() = default;

    virtual void Initialize(std::function<void(const AdapterStatuses&)> onComplete) = 0;

    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  LoadCallback onLoad) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                              LoadCallback onLoad) = 0;
};

}  // namespace sdk
