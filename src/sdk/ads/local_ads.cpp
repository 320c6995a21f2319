/*
 * Plays an ad network with local templates and timers. An ad is made with `make_shared` and keeps
 * a plain reference to its `LocalAds`, which must therefore outlive it. A load waits for an
 * unscaled timer, then hands over the ad or `LoadError`; a shown ad opens an `AdView`, whose
 * buttons raise the ad's signals. Results and signals go out through `CallBack`, which runs them
 * at once or on a chain of threads, so the public switches of `LocalAds` can imitate several
 * behaviours of a network.
 */
#include "sdk/ads/local_ads.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/async/timers.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace sdk {

namespace {

constexpr std::string_view kCardTemplate = "Monetization/Ads/TestAdCard";
constexpr std::string_view kBannerTemplate = "Monetization/Ads/TestAdBanner";

/// An instance of one of the test ads' templates. It outlives scene loads.
class AdView {
public:
    bool IsOpen() const { return static_cast<bool>(object_); }

    // Replaces `object_` without closing an instance that is still open, which is why `Appear`
    // calls `Close` first.
    void Open(std::string_view templatePath) {
        object_ = engine::Assets::Load<engine::Template>(templatePath)->Instantiate();
        engine::KeepAcrossScenes(*object_);
    }

    // Harmless to repeat: `object_` is emptied before the instance is destroyed, so a second call
    // finds nothing and `IsOpen` is false at once. Deactivating the object hides it without
    // depending on when `Destroy` takes effect.
    void Close() {
        clicks_.Clear();
        if (const auto object = std::exchange(object_, nullptr)) {
            object->SetActive(false);
            engine::Destroy(object);
        }
    }

    // Needs an open view and a path that exists in the template, as neither is checked.
    template <class T>
    T& Part(std::string_view path) const {
        return *object_->GetTransform().Find(path)->GetComponent<T>();
    }

    void OnClick(std::string_view path, std::function<void()> handler) {
        Part<engine::Button>(path).Clicked().Subscribe(std::move(handler)).AddTo(clicks_);
    }

private:
    engine::Ref<engine::SceneObject> object_;
    engine::CompositeDisposable clicks_;
};

/// In shares of the screen.
engine::Vec2 AnchorOf(AdPosition position) {
    // Indexed by the value of `AdPosition`, so the rows must keep the order of its enumerators.
    // `BottomRight` is 5 and gives {1, 0}: the right edge, at the bottom. `at` throws for a value
    // outside the seven.
    static const std::array<engine::Vec2, 7> anchors = {{{0.5f, 1.0f},
                                                         {0.5f, 0.0f},
                                                         {0.0f, 1.0f},
                                                         {1.0f, 1.0f},
                                                         {0.0f, 0.0f},
                                                         {1.0f, 0.0f},
                                                         {0.5f, 0.5f}}};
    return anchors.at(static_cast<std::size_t>(position));
}

}  // namespace

/// What the card and the banner share: raising their signals, and opening the full-screen card.
template <class Interface>
class LocalAds::TestAd : public Interface, public std::enable_shared_from_this<TestAd<Interface>> {
public:
    explicit TestAd(LocalAds& network) : network_(network) {}

    // Closes the card without going through its close button, so neither a reward nor
    // `ContentClosed` follows.
    void Destroy() override { card_.Close(); }

protected:
    LocalAds& Network() const { return network_; }

    // `signal` is a member of this ad and is captured by reference, so `keepAlive` holds the ad
    // until a callback on another thread has run. The arguments are copied for the same reason.
    template <class Signal, class... Args>
    void Raise(Signal& signal, Args... arguments) {
        network_.CallBack([keepAlive = this->shared_from_this(), &signal, arguments...] {
            signal.Emit(arguments...);
        });
    }

    void OpenCard() {
        card_.Open(kCardTemplate);
        card_.OnClick("Card/AdButton", [this] { Raise(this->Clicked); });
        // The reward is queued by `HandleCardClosing` before `ContentClosed`, so a listener that
        // finishes the show on closing has already been sent the reward.
        card_.OnClick("Card/CloseAdButton", [this] {
            card_.Close();
            HandleCardClosing();
            Raise(this->ContentClosed);
        });
        Raise(this->ContentOpened);
    }

    virtual void HandleCardClosing() {}

private:
    LocalAds& network_;
    AdView card_;
};

class LocalAds::Card final : public TestAd<FullScreenAd> {
public:
    Card(LocalAds& network, std::string adUnitId, bool isRewarded)
        : TestAd(network), adUnitId_(std::move(adUnitId)), isRewarded_(isRewarded) {}

    bool CanShowAd() const override { return !isSpent_ && !Network().RefusesToShow; }

    // When the ad cannot be shown, nothing happens: no signal is raised and `onReward` is not
    // called.
    void Show(std::function<void(const AdReward&)> onReward) override {
        if (CanShowAd()) {
            // Spent from the moment it opens, so a second `Show` does nothing even while the card
            // is still up.
            isSpent_ = true;
            onReward_ = std::move(onReward);
            OpenCard();
        }
    }

    std::string ResponseInfo() const override { return "a test ad for " + adUnitId_; }

private:
    void HandleCardClosing() override {
        const std::optional<AdReward>& reward = Network().Reward;
        if (isRewarded_ && onReward_ && reward) {
            // Binds copies of the handler and the reward, so the callback does not depend on this
            // card or on later changes to `Reward`.
            Network().CallBack(std::bind_front(onReward_, *reward));
        }
    }

    std::string adUnitId_;
    std::function<void(const AdReward&)> onReward_;
    bool isRewarded_;
    bool isSpent_ = false;
};

class LocalAds::Banner final : public TestAd<BannerView> {
public:
    Banner(LocalAds& network, AdPosition position) : TestAd(network), position_(position) {}

    // Before the strip is open the position is only remembered; `Appear` applies it.
    void SetPosition(AdPosition position) override {
        position_ = position;
        if (strip_.IsOpen()) {
            Place();
        }
    }

    void LoadAd(const AdRequest& /*request*/) override {
        isHidden_ = false;
        LoadAfter(kLoadSeconds);
    }

    // Leaves the timer in `load_` running. When it fires, `FinishLoad` still raises `Loaded`, but
    // opens no strip and sets no further timer, so refreshing ends there until the next `LoadAd`.
    void Hide() override {
        isHidden_ = true;
        strip_.Close();
    }

    void Destroy() override {
        // Stopped first, or a pending load could open the strip again after the ad was destroyed.
        load_.Dispose();
        strip_.Close();
        TestAd::Destroy();
    }

private:
    void LoadAfter(float seconds) {
        load_ = engine::Timer(
            seconds, [this] { FinishLoad(); }, engine::TimeMode::Unscaled);
    }

    // Ends one load and plans the next. After `LoadAd` at 0 s the strip appears at 0.25 s and is
    // refreshed at 30.25 s. An error leaves any open strip in place and plans no refresh, so only
    // another `LoadAd` tries again.
    void FinishLoad() {
        if (const std::optional<AdLoadError>& error = Network().LoadError) {
            Raise(LoadFailed, *error);
            return;
        }
        if (!isHidden_) {
            Appear();
            LoadAfter(kBannerRefreshSeconds);
        }
        Raise(Loaded);
    }

    void Appear() {
        strip_.Close();
        strip_.Open(kBannerTemplate);
        strip_.OnClick("Banner/CloseAdButton", [this] { Hide(); });
        // A click on the strip opens the card, which raises `ContentOpened`; a click on the card's
        // own button raises `Clicked` once more.
        strip_.OnClick("Banner", [this] {
            Raise(Clicked);
            OpenCard();
        });
        Place();
    }

    void Place() const {
        const engine::Vec2 anchor = AnchorOf(position_);
        auto& rect = strip_.Part<engine::RectTransform>("Banner");
        // With both anchors and the pivot on one point, the strip keeps its size and its matching
        // edge meets that of the screen: for `Bottom`, {0.5, 0}, the middle of its lower edge is
        // the reference point.
        rect.SetAnchors({anchor, anchor});
        rect.SetPivot(anchor);
    }

    AdView strip_;
    engine::Subscription load_;
    AdPosition position_;
    bool isHidden_ = false;
};

void LocalAds::Initialize(std::function<void(const AdapterStatuses&)> onComplete) {
    CallBack(std::bind_front(std::move(onComplete), Adapters));
}

std::shared_ptr<BannerView> LocalAds::CreateBanner(const std::string& /*adUnitId*/, AdSize /*size*/,
                                                   AdPosition position) {
    return std::make_shared<Banner>(*this, position);
}

void LocalAds::LoadInterstitial(const std::string& adUnitId, const AdRequest& /*request*/,
                                LoadCallback onLoad) {
    Load(std::make_shared<Card>(*this, adUnitId, false), std::move(onLoad));
}

void LocalAds::LoadRewarded(const std::string& adUnitId, const AdRequest& /*request*/,
                            LoadCallback onLoad) {
    Load(std::make_shared<Card>(*this, adUnitId, true), std::move(onLoad));
}

void LocalAds::Load(std::shared_ptr<FullScreenAd> ad, LoadCallback onLoad) {
    // `LoadError` is read when the timer fires, not when the load was asked for, so setting it
    // during the wait still fails the load. The callback receives either an ad or an error, not
    // both.
    auto finish = [this, ad = std::move(ad), onLoad = std::move(onLoad)] {
        CallBack(std::bind_front(onLoad, LoadError ? nullptr : ad, LoadError));
    };
    engine::Timer(kLoadSeconds, std::move(finish), engine::TimeMode::Unscaled).AddTo(loads_);
}

// Without `CallsBackFromAnotherThread` the callback has finished before this returns, so callers
// must be ready for it to run inside their own call.
void LocalAds::CallBack(std::function<void()> callback) {
    if (!CallsBackFromAnotherThread) {
        callback();
        return;
    }
    // Each thread takes over the one before it and joins it first, which keeps the order. Moving
    // `lastCallback_` into the lambda also leaves it empty for the assignment, which would
    // otherwise join the old thread here and block the caller. Destroying the last thread waits
    // for the whole chain.
    lastCallback_ = std::jthread(
        [previous = std::move(lastCallback_), callback = std::move(callback)]() mutable {
            if (previous.joinable()) {
                previous.join();
            }
            callback();
        });
}

}  // namespace sdk
