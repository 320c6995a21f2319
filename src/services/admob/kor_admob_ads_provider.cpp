/*
 * Shows banner, interstitial and rewarded ads through `sdk::Ads`, or through the fake provider
 * while ads are not active. Each kind has a slot with its ad, its subscriptions and `Live`, the
 * record of how the current ad is faring. SDK callbacks are moved to the main thread, where the
 * `HandleOn` methods update `Live`; the show coroutines wait for those changes, take the record as
 * their result and prepare the next ad. A full-screen ad is loaded ahead of its show, whereas a
 * banner view is created ahead but loads when shown.
 */
#include "services/admob/kor_admob_ads_provider.h"

#include <utility>

#include "core/dorelik/debug.h"
#include "engine/async/dispatcher.h"
#include "engine/serialization/json_serializer.h"
#include "sdk/sdks.h"

namespace Korvane::Admob::Monetization::Ads {

namespace {

namespace debug = Dorelik::Logging::debug;

sdk::AdPosition ConvertAdPosition(Model::KorBannerAdPosition position) {
    using enum Model::KorBannerAdPosition;
    // The cast requires both enums to give the positions from `Top` to `Center` the same values.
    // Anything outside that range becomes `Bottom`.
    return position >= Top && position <= Center ? static_cast<sdk::AdPosition>(position)
                                                 : sdk::AdPosition::Bottom;
}

void LogEvent(std::string_view kind, std::string_view event) {
    debug::Log(fmt::format("'HandleOn{}Ad{}' event received", kind, event));
}

void LogEvent(std::string_view kind, std::string_view event, std::string_view message) {
    debug::Log(
        fmt::format("'HandleOn{}Ad{}' event received with message: {}", kind, event, message));
}

// An adapter that is not ready is only logged; it does not hold up the start.
void LogAdapters(const sdk::AdapterStatuses& adapters) {
    for (const auto& [name, status] : adapters) {
        if (status.InitializationState == sdk::AdapterState::Ready) {
            debug::Log(fmt::format("Adapter '{}' is initialized.", name));
        } else {
            engine::Log::Error(fmt::format("Adapter '{}' not ready. AdapterStatus: {}", name,
                                           engine::JsonSerializer::Serialize(status)));
        }
    }
}

// The rewarded result serves as the record of all three slots; banner and interstitial results are
// built from it when their show ends.
Model::KorRewardedAdShowResult LoadedRecord() {
    Model::KorRewardedAdShowResult record;
    record.IsLoaded = true;
    return record;
}

Model::KorRewardedAdShowResult FailedRecord(const std::string& message) {
    Model::KorRewardedAdShowResult record;
    record.Exception.emplace(message);
    record.IsFailed = true;
    return record;
}

// Unsubscribes before destroying, so that the ad can no longer signal the slot while it goes. The
// slot's record is left alone, and an empty slot is accepted.
void DestroyAd(auto& slot) {
    slot.Handlers.Clear();
    if (const auto ad = std::exchange(slot.Ad, nullptr)) {
        ad->Destroy();
    }
}

}  // namespace

// Without a record the signal has no show to belong to and is ignored.
void KorAdmobAdsProvider::Slot::Mark(bool Record::*flag) {
    if (Live) {
        (*Live).*flag = true;
    }
}

// Empties `Live`, so one record goes to one show. With nothing to take, the caller gets a failed
// record instead of an empty one.
KorAdmobAdsProvider::Record KorAdmobAdsProvider::Slot::Take() {
    return std::exchange(Live, std::nullopt).value_or(FailedRecord("There is no ad to show"));
}

KorAdmobAdsProvider::KorAdmobAdsProvider() {
    KorAdsProviderBase::SetProviderName("admob");
}

template <class Handler>
auto KorAdmobAdsProvider::OnMainThread(Handler handler) {
    // Signals may come on any thread, so the dispatcher is fetched here, while the wrapper is
    // being made. The values are taken by copy because they are used after the signal has
    // returned. `self` is tested only on the main thread, just before the handler runs, since the
    // provider may be destroyed in between; that test also covers the handlers' own `this` and
    // slot references.
    return [self = engine::Ref(this), main = engine::Dispatcher::Main(), handler](auto... values) {
        main.Post([self, handler, values...] {
            if (self) {
                handler(values...);
            }
        });
    };
}

// On an unsupported platform the SDK is not started, and `AreAdsActive` sends every show to the
// fake provider.
void KorAdmobAdsProvider::Initialize() {
    KorAdsProviderBase::Initialize();
    if (IsSupportedPlatform()) {
        InitializeSdk();
    }
}

engine::Task<> KorAdmobAdsProvider::InitializeSdk() {
    // Cleared before the call because an SDK such as `LocalAds` may answer inside `Initialize`.
    isSdkReady_ = false;
    sdk::Ads().Initialize(OnMainThread([this](const sdk::AdapterStatuses& adapters) {
        LogAdapters(adapters);
        isSdkReady_ = true;
    }));
    co_await engine::Until([this] { return isSdkReady_; }, CancellationToken());
    RequestBanner();
    Request(interstitial_);
    Request(rewarded_);
    // Set after the three requests: until then the show methods leave requesting to this start and
    // do not repeat it.
    SetIsInitialized(true);
}

void KorAdmobAdsProvider::HandleDestroyed() {
    DestroyAd(banner_);
    DestroyAd(interstitial_);
    DestroyAd(rewarded_);
    KorAdsProviderBase::HandleDestroyed();
}

// Evaluated afresh by each caller, so a change of configuration takes effect at the next call. It
// also ensures that `AdUnitIds` is there, which `AdUnitIdOf` relies on.
bool KorAdmobAdsProvider::AreAdsActive() {
    const auto config = Config();
    return config && config->IsEnabled() && IsSupportedPlatform() && AdUnitIds();
}

std::string KorAdmobAdsProvider::AdUnitIdOf(const Slot& slot) {
    switch (slot.Type) {
        case AdType::Banner:
            return AdUnitIds()->BannerAdUnitId;
        case AdType::Interstitial:
            return AdUnitIds()->InterstitialAdUnitId;
        default:
            return AdUnitIds()->RewardedAdUnitId;
    }
}

// True only when all three kinds are ready; use the separate methods to ask about one.
bool KorAdmobAdsProvider::IsReady() {
    return AreAdsActive() ? banner_.IsReady() && interstitial_.IsReady() && rewarded_.IsReady()
                          : FakeAdsProvider()->IsReady();
}

bool KorAdmobAdsProvider::IsBannerAdReady() {
    return AreAdsActive() ? banner_.IsReady() : FakeAdsProvider()->IsBannerAdReady();
}

bool KorAdmobAdsProvider::IsInterstitialAdReady() {
    return AreAdsActive() ? interstitial_.IsReady() : FakeAdsProvider()->IsInterstitialAdReady();
}

bool KorAdmobAdsProvider::IsRewardedAdReady() {
    return AreAdsActive() ? rewarded_.IsReady() : FakeAdsProvider()->IsRewardedAdReady();
}

engine::Task<Model::KorBannerAdShowResult> KorAdmobAdsProvider::ShowBannerAdAsync(
    Model::KorBannerAdPosition position) {
    if (!AreAdsActive()) {
        co_return co_await FakeAdsProvider()->ShowBannerAdAsync();
    }
    // Ads that were off at the start have no banner yet.
    if (!banner_.Ad && IsInitialized()) {
        RequestBanner();
    }
    // Holding the view keeps its address from being reused, so the comparison in the wait below
    // reliably notices a replacement.
    const std::shared_ptr<sdk::BannerView> view = banner_.Ad;
    if (view) {
        // Even for the bottom, as the show before may have moved the view.
        view->SetPosition(ConvertAdPosition(position));
        view->LoadAd({});
        // Ends with a loaded or failed record, or when the view has been replaced, since its
        // handlers are then gone and it can no longer fill `Live`. In the latter case `Take` may
        // find nothing and report a failure.
        co_await engine::Until([&] { return banner_.Live || banner_.Ad != view; },
                               CancellationToken());
    }

    Model::KorBannerAdShowResult result{banner_.Take()};
    // A banner's show counts as complete once it has loaded; the strip stays on screen after the
    // task ends.
    result.IsClosed = !result.IsFailed;
    if (result.IsFailed && IsInitialized()) {
        // Swaps the failed view for a fresh one, which the next show will load.
        RequestBanner();
    }
    Report(result.IsFailed ? AdAction::Error : AdAction::Show, banner_);
    co_return result;
}

void KorAdmobAdsProvider::HideBannerAd() {
    if (!AreAdsActive()) {
        FakeAdsProvider()->HideBannerAd();
    } else if (banner_.Ad) {
        // Keeps the view, so a later show can load it again.
        banner_.Ad->Hide();
    }
}

engine::Task<Model::KorInterstitialAdShowResult> KorAdmobAdsProvider::ShowInterstitialAdAsync() {
    if (!AreAdsActive()) {
        co_return co_await FakeAdsProvider()->ShowInterstitialAdAsync();
    }
    const Record record = co_await Show(interstitial_);
    co_return Model::KorInterstitialAdShowResult{record};
}

engine::Task<Model::KorRewardedAdShowResult> KorAdmobAdsProvider::ShowRewardedAdAsync() {
    return AreAdsActive() ? Show(rewarded_) : FakeAdsProvider()->ShowRewardedAdAsync();
}

// Runs one show from waiting for a record to requesting the next ad. A failed load also fills
// `Live`, so it ends the wait: both branches below are then skipped and the caller gets the load's
// error.
engine::Task<KorAdmobAdsProvider::Record> KorAdmobAdsProvider::Show(FullScreenSlot& slot) {
    // If ads were off when the provider started, nothing is on its way. Until it has started, the
    // start requests it.
    if (!slot.Live && !slot.IsLoading && IsInitialized()) {
        Request(slot);
    }
    // A second show waits for the next ad, or both would take the same record.
    const auto isFree = [&slot] { return slot.Live && !slot.IsShowing; };
    if (!isFree()) {
        co_await engine::Until(isFree, CancellationToken());
    }

    if (slot.IsReady() && slot.Ad->CanShowAd()) {
        slot.Ad->Show(OnMainThread(
            [this](const sdk::AdReward& reward) { HandleOnUserEarnedReward(reward); }));
        // Set before the next wait, so another show waiting on `isFree` finds the slot taken.
        slot.IsShowing = true;
        Report(AdAction::Show, slot);
        // `HandleOnClosed` sets the flag. Clicks and rewards that arrive before then are gathered
        // in the same record.
        co_await engine::Until([&slot] { return slot.Live && slot.Live->IsClosed; },
                               CancellationToken());
        slot.IsShowing = false;
    } else if (slot.IsReady()) {
        // The ad loaded but refuses to be shown, so its record is replaced; otherwise the caller
        // would receive a result that looks loaded and not failed.
        slot.Live = FailedRecord("The ad cannot be shown");
    }

    // Taken before the new request, so the next load reports into an empty slot. The request
    // follows a failure too, which gives each failed show one new attempt.
    const Record record = slot.Take();
    Request(slot);
    if (record.IsFailed) {
        Report(AdAction::Error, slot);
    }
    co_return record;
}

// Creates and wires a view but does not load it; `ShowBannerAdAsync` does that and also replaces
// the initial position.
void KorAdmobAdsProvider::RequestBanner() {
    if (!AreAdsActive()) {
        return;
    }
    DestroyAd(banner_);
    banner_.Ad =
        sdk::Ads().CreateBanner(AdUnitIdOf(banner_), sdk::AdSize::Banner, sdk::AdPosition::Bottom);
    Listen(banner_, *banner_.Ad);
    banner_.Handlers.Add(banner_.Ad->LoadFailed.Subscribe(OnMainThread(
        [this](const sdk::AdLoadError& error) { HandleOnFailedToLoad(banner_, error.Message); })));
    // Comes again whenever the view refreshes itself, and starts a new record each time.
    banner_.Handlers.Add(banner_.Ad->Loaded.Subscribe(OnMainThread([this] {
        LogEvent(banner_.Name, "Loaded");
        banner_.Live = LoadedRecord();
    })));
    debug::Log("Requested new banner ad");
}

void KorAdmobAdsProvider::Request(FullScreenSlot& slot) {
    if (!AreAdsActive()) {
        return;
    }
    DestroyAd(slot);
    // Set before the load begins, as `HandleOnLoadEnded` clears it. Meanwhile it keeps `Show` from
    // requesting the same slot twice.
    slot.IsLoading = true;
    const auto onLoad = OnMainThread(
        [this, &slot](const auto& ad, const auto& error) { HandleOnLoadEnded(slot, ad, error); });
    if (slot.Type == AdType::Interstitial) {
        sdk::Ads().LoadInterstitial(AdUnitIdOf(slot), {}, onLoad);
    } else {
        sdk::Ads().LoadRewarded(AdUnitIdOf(slot), {}, onLoad);
    }
}

// The subscriptions live in the slot, so `DestroyAd` ends them together with the ad.
void KorAdmobAdsProvider::Listen(Slot& slot, const sdk::Ad& ad) {
    slot.Handlers.Add(ad.Clicked.Subscribe(OnMainThread([this, &slot] { HandleOnClicked(slot); })));
    slot.Handlers.Add(
        ad.ContentClosed.Subscribe(OnMainThread([this, &slot] { HandleOnClosed(slot); })));
    slot.Handlers.Add(
        ad.ContentOpened.Subscribe(OnMainThread([this, &slot] { HandleOnOpened(slot); })));
}

void KorAdmobAdsProvider::HandleOnLoadEnded(FullScreenSlot& slot,
                                            std::shared_ptr<sdk::FullScreenAd> ad,
                                            const std::optional<sdk::AdLoadError>& error) {
    slot.IsLoading = false;
    // A missing ad counts as a failure even without an error, and an error does even with an ad.
    if (!ad || error) {
        HandleOnFailedToLoad(slot, error ? error->Message : "The ad is null");
        return;
    }
    slot.Ad = std::move(ad);
    LogEvent(slot.Name, "Loaded", slot.Ad->ResponseInfo());
    slot.Live = LoadedRecord();
    Listen(slot, *slot.Ad);
    debug::Log(slot.Type == AdType::Interstitial ? "Requested new interstital ad"
                                                 : "Requested new rewarded ad");
}

void KorAdmobAdsProvider::HandleOnFailedToLoad(Slot& slot, const std::string& message) {
    LogEvent(slot.Name, "FailedToLoad", message);
    // No retry is made here. The failed record wakes a waiting show, or stays until the next one
    // takes it.
    slot.Live = FailedRecord(message);
}

void KorAdmobAdsProvider::HandleOnOpened(Slot& slot) {
    LogEvent(slot.Name, "Opened");
    slot.Mark(&Record::IsOpened);
    // Full-screen ads are timed from their opening, a banner from the click that leads to its
    // content; see `HandleOnClicked`.
    if (slot.Live && slot.Type != AdType::Banner) {
        StartTimer(slot);
    }
}

void KorAdmobAdsProvider::HandleOnClicked(Slot& slot) {
    LogEvent(slot.Name, "Clicked");
    if (!slot.Live) {
        return;
    }
    slot.Live->IsClicked = true;
    Report(AdAction::Clicked, slot);
    if (slot.Type == AdType::Banner) {
        StartTimer(slot);
    }
}

void KorAdmobAdsProvider::HandleOnClosed(Slot& slot) {
    LogEvent(slot.Name, "Closed");
    slot.Mark(&Record::IsClosed);
    // Emptied even when there is no analytics, so an old id is not charged to a later ad. A close
    // for which no timer was started sends no event.
    const std::string adUnitId = std::exchange(CurrentAdUnitId, {});
    if (const auto analytics = Analytics(); analytics && !adUnitId.empty()) {
        const std::int64_t duration = analytics->StopTimer(adUnitId);
        // For a full-screen ad this follows the `Show` event sent at the start of the show; this
        // one adds the duration.
        analytics->NewAdEvent(AdAction::Show, slot.Type, ProviderName(), adUnitId, duration);
    }
    if (slot.Type == AdType::Banner) {
        // Destroys the closed view; its successor stays unloaded until the next
        // `ShowBannerAdAsync`.
        RequestBanner();
    }
}

void KorAdmobAdsProvider::HandleOnUserEarnedReward(const sdk::AdReward& reward) {
    LogEvent(rewarded_.Name, "UserEarnedReward");
    // The reward is kept only while the record is in the slot, that is, until `Show` has taken it
    // after the close.
    if (rewarded_.Live) {
        rewarded_.Live->IsReceivedReward = true;
        rewarded_.Live->Amount = reward.Amount;
        rewarded_.Live->Type = reward.Type;
        Report(AdAction::RewardReceived, rewarded_);
    }
}

void KorAdmobAdsProvider::Report(AdAction action, const Slot& slot) {
    if (const auto analytics = Analytics()) {
        analytics->NewAdEvent(action, slot.Type, ProviderName(), AdUnitIdOf(slot));
    }
}

void KorAdmobAdsProvider::StartTimer(const Slot& slot) {
    // One id is shared by all slots, so it names the timer started last, which `HandleOnClosed`
    // will stop.
    CurrentAdUnitId = AdUnitIdOf(slot);
    if (const auto analytics = Analytics()) {
        analytics->StartTimer(CurrentAdUnitId);
    }
}

}  // namespace Korvane::Admob::Monetization::Ads
