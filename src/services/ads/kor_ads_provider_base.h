/*
 * Gives a provider its two assets on demand, an optional analytics service and a substitute to
 * answer in its place. Config and AdUnitIds both go through LoadIfEmpty, which keeps the first
 * asset it finds. Initialize takes analytics on a supported platform and leaves the initialised
 * flag to the derived class; elsewhere it installs the fake provider and sets the flag itself.
 * CurrentAdUnitId links application pauses to the timer of the open ad.
 */
#pragma once

#include <string>
#include <utility>

#include <fmt/core.h>

#include "core/messaging/kor_message_bus.h"
#include "core/singleton/kor_global_singleton_base.h"
#include "engine/assets/application.h"
#include "engine/assets/assets.h"
#include "services/ads/i_kor_ads_provider.h"
#include "services/ads/kor_ads_events.h"
#include "services/analytics/kor_game_analytics.h"

namespace Korvane::Engine::Monetization::Ads {

namespace detail {

/// The fake provider's instance. That class derives from the base, which therefore cannot name it.
engine::Ref<IKorAdsProvider> FakeProviderInstance();

}  // namespace detail

/// What every provider shares: its two assets, its analytics and the fall-back to the fake one.
template <class TInstance, class TConcrete = TInstance>
class KorAdsProviderBase
    : public DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete>,
      public IKorAdsProvider {
    using Singleton = DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete>;
    using IKorAdsConfig = Configuration::Model::IKorAdsConfig;
    using KorAdsConfig = Configuration::Model::KorAdsConfig;
    using KorAdUnitIds = Configuration::Model::KorAdUnitIds;
    using IKorAnalytics = Engine::Analytics::IKorAnalytics;

public:
    static void Describe(engine::TypeBuilder<KorAdsProviderBase>& type) {
        type.template Base<Singleton, IKorAdsProvider>()
            .Field("adUnitIds", &KorAdsProviderBase::adUnitIds_)
            .Field("config", &KorAdsProviderBase::config_);
    }

    // Read only while no configuration is held, so a change after a successful load has no effect.
    std::string ConfigName = "KorAdsConfig";
    /// Of the ad whose full-screen content is open, and the key of its timer; otherwise empty.
    std::string CurrentAdUnitId;

    // An override that returns false also stops LoadIfEmpty from loading or reporting anything.
    bool IsSupportedPlatform() const override { return true; }
    bool IsTestAdsEnabled() const override { return false; }

    engine::Ref<IKorAdsConfig> Config() override { return LoadIfEmpty(config_, ConfigName); }
    void SetConfig(engine::Ref<IKorAdsConfig> config) override {
        // The field holds the concrete type, so another implementation of the interface is refused
        // before the present configuration is touched. A null skips this check.
        if (config && !config.As<KorAdsConfig>()) {
            throw engine::InvalidCastError(
                "An ads provider's configuration must be a KorAdsConfig.");
        }
        config_ = config.As<KorAdsConfig>();
    }

    /// Without a platform name there is no asset to ask for, and the look-up fails at once.
    engine::Ref<KorAdUnitIds> AdUnitIds() override {
        const std::string& platform = engine::Application::Current().Platform;
        // With the platform name Android this asks for KorAndroidAdUnitIds, or
        // KorAndroidTestAdUnitIds when test ads are on.
        return LoadIfEmpty(adUnitIds_, platform.empty()
                                           ? std::string()
                                           : fmt::format("Kor{}{}AdUnitIds", platform,
                                                         IsTestAdsEnabled() ? "Test" : ""));
    }
    void SetAdUnitIds(engine::Ref<KorAdUnitIds> adUnitIds) override { adUnitIds_ = adUnitIds; }

    const std::string& Directory() const override { return directory_; }
    // Assets already held are kept; a new directory counts only for those not yet found.
    void SetDirectory(std::string directory) override { directory_ = std::move(directory); }

    engine::Ref<IKorAnalytics> Analytics() const override { return analytics_; }
    void SetAnalytics(engine::Ref<IKorAnalytics> analytics) override { analytics_ = analytics; }

    const std::string& ProviderName() const override { return providerName_; }
    void SetProviderName(std::string name) override { providerName_ = std::move(name); }

    /// Who answers when this provider cannot.
    engine::Ref<IKorAdsProvider> FakeAdsProvider() const {
        // The default is fetched on every call and not stored, so a provider set later takes over
        // from the next call.
        return fakeAdsProvider_ ? fakeAdsProvider_ : detail::FakeProviderInstance();
    }
    void SetFakeAdsProvider(engine::Ref<IKorAdsProvider> provider) { fakeAdsProvider_ = provider; }

    /// Takes the analytics service, if there is one.
    virtual void Construct(const KorDependencies& dependencies) {
        // Index 0 matches the single entry that Initialize passes. If no service is found there,
        // analytics set earlier stay in place.
        if (const auto analytics = dependencies.GetOptional<IKorAnalytics>(0)) {
            SetAnalytics(analytics);
        }
    }

    /// On a supported platform it is for the derived class to say when it is initialised.
    void Initialize() override {
        if (IsSupportedPlatform()) {
            Construct({GameAnalytics::KorGameAnalytics::Instance()});
            return;
        }
        // Replaces any substitute set before, so on an unsupported platform the fake one answers.
        SetFakeAdsProvider(detail::FakeProviderInstance());
        SetIsInitialized(true);
        engine::Log::Warning(
            fmt::format("{0} is unsupported platform for 'Kor Ads'. Using fake one.",
                        engine::Application::Current().Platform));
    }

    void SetIsInitialized(bool isInitialized) override {
        // Only a change is announced: repeating the same value publishes nothing. The flag is
        // stored before the event goes out, so a handler that reads it sees the new value.
        if (isInitialized != this->IsInitialized()) {
            Singleton::SetIsInitialized(isInitialized);
            Reactive::KorMessageBus::Publish<Events::KorAdsEvents::OnInitialized>();
        }
    }

protected:
    void HandlePause(bool isPaused) override {
        // No full-screen ad is open, or nobody keeps its time. Otherwise the timer halts with the
        // application, which keeps the paused time out of the duration that StopTimer returns.
        if (CurrentAdUnitId.empty() || !analytics_) {
            return;
        }
        if (isPaused) {
            analytics_->PauseTimer(CurrentAdUnitId);
        } else {
            analytics_->ResumeTimer(CurrentAdUnitId);
        }
    }

private:
    // Takes the field itself by reference, so that an asset found once is stored and later calls
    // skip the search.
    template <class T>
    engine::Ref<T> LoadIfEmpty(engine::Ref<T>& asset, const std::string& name) {
        // A failed search is not remembered: the field stays empty, and each later call searches
        // and logs again. On an unsupported platform an empty field is returned without a log
        // line.
        if (!asset && IsSupportedPlatform()) {
            if (!name.empty()) {
                // The parts are joined as they are, hence the slash at the end of the directory:
                // "Monetization/Ads/" and "KorAdsConfig" give "Monetization/Ads/KorAdsConfig".
                asset = engine::Assets::Load<T>(directory_ + name);
            }
            if (!asset) {
                engine::Log::Error(fmt::format("Could not find any '{}' file under '{}' path",
                                               engine::TypeOf<T>().Name, directory_));
            }
        }
        return asset;
    }

    engine::Ref<KorAdUnitIds> adUnitIds_;
    engine::Ref<KorAdsConfig> config_;
    std::string directory_ = "Monetization/Ads/";
    engine::Ref<IKorAnalytics> analytics_;
    std::string providerName_;
    engine::Ref<IKorAdsProvider> fakeAdsProvider_;
};

}  // namespace Korvane::Engine::Monetization::Ads
