#pragma once

#include "core/singleton/kor_global_singleton_base.h"
#include "services/ads/kor_fake_ads_provider.h"

namespace Korvane::Engine::Monetization::Ads {

/// The one object that a game asks for ads.
class IKorAdsManager : public virtual IKorInitializable {
public:
    /// Whether the online provider's configuration is there and enables ads.
    virtual bool IsEnabled() = 0;

    /// The provider that never shows a real ad.
    virtual engine::Ref<IKorAdsProvider> Offline() = 0;
    /// The provider that shows real ads when it can.
    virtual engine::Ref<IKorAdsProvider> Online() = 0;
};

/// Its online provider is the one on its own object, or else the fake one.
template <class TInstance, class TConcrete = TInstance>
class KorAdsManagerBase
    : public DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete>,
      public IKorAdsManager {
    using Singleton = DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete>;

public:
    static void Describe(engine::TypeBuilder<KorAdsManagerBase>& type) {
        type.template Base<Singleton, IKorAdsManager>();
    }

    bool IsEnabled() override {
        const auto config = Online()->Config();
        return config && config->IsEnabled();
    }

    engine::Ref<IKorAdsProvider> Offline() override {
        if (!offline_) {
            offline_ = KorFakeAdsProvider::Instance();
        }
        return offline_;
    }

    engine::Ref<IKorAdsProvider> Online() override {
        if (!online_) {
            const auto own = this->template GetComponent<IKorAdsProvider>();
            online_ = own ? own : KorFakeAdsProvider::Instance();
        }
        return online_;
    }

protected:
    KorAdsManagerBase() = default;

private:
    engine::Ref<IKorAdsProvider> offline_;
    engine::Ref<IKorAdsProvider> online_;
};

class KorAdsManager : public KorAdsManagerBase<IKorAdsManager, KorAdsManager> {};

}  // namespace Korvane::Engine::Monetization::Ads
