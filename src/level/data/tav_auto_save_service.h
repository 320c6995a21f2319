#pragma once

#include "level/level/tav_level_info_service.h"
#include "level/user/tav_user_info_service.h"

namespace Korvane::HyperCasual {

class ITavAutoSaveService : public ITavService {};

/// Saves the level record and the user record when the application quits.
class TavAutoSaveService : public TavServiceBase<ITavAutoSaveService, TavAutoSaveService> {
public:
    engine::Ref<Level::ITavLevelInfoService> LevelInfoService;
    engine::Ref<User::ITavUserInfoService> UserInfoService;

    /// Takes those two services, in that order.
    void Construct(const KorDependencies& dependencies) override;

protected:
    void HandleStarted() override;
    void HandleQuit() override;
};

}  // namespace Korvane::HyperCasual
