#include "services/register_types.h"

#include "config/register_types.h"
#include "services/admob/kor_admob_ads_provider.h"
#include "services/ads/kor_ads_manager.h"
#include "services/random_user/kor_local_random_user_controller.h"
#include "services/remote_config/kor_remote_config_service.h"
#include "services/store/kor_store_app_version_api.h"

namespace Korvane {

void RegisterServicesTypes(engine::TypeRegistry& types) {
    namespace Ads = Engine::Monetization::Ads;

    RegisterConfigTypes(types);
    types.Add<Ads::KorAdsManager, Ads::KorFakeAdsProvider, Ads::Configuration::Model::KorAdsConfig,
              Ads::Configuration::Model::KorAdUnitIds>();
    types.Add<Admob::Monetization::Ads::KorAdmobAdsProvider>();
    types.Add<GameAnalytics::KorGameAnalytics>();
    types.Add<Engine::Service::RemoteConfig::KorRemoteConfigService>();
    types.Add<Engine::Web::Api::Store::KorStoreAppVersionApi>();
    types.Add<RandomUserApi::KorLocalRandomUserController>();
}

}  // namespace Korvane
