#include "level/data/tav_auto_save_service.h"

namespace Korvane::HyperCasual {

void TavAutoSaveService::Construct(const KorDependencies& dependencies) {
    LevelInfoService = dependencies.Get<Level::ITavLevelInfoService>(0);
    UserInfoService = dependencies.Get<User::ITavUserInfoService>(1);
}

void TavAutoSaveService::HandleStarted() {
    Construct({Level::TavLevelInfoService::Instance(), User::TavUserInfoService::Instance()});
}

void TavAutoSaveService::HandleQuit() {
    // The application may quit before its first frame, when there is nothing to save yet.
    if (LevelInfoService) {
        LevelInfoService->Save();
    }
    if (UserInfoService) {
        UserInfoService->Save();
    }
    TavServiceBase::HandleQuit();
}

}  // namespace Korvane::HyperCasual
