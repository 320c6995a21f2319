#pragma once

#include "level/data/stored_record.h"
#include "level/tav_service_base.h"

namespace Korvane::HyperCasual::Level {

namespace Model {

struct TavLevelInfoEntity {
    static void Describe(engine::TypeBuilder<TavLevelInfoEntity>& type) {
        type.Field("CurrentLevelIndex", &TavLevelInfoEntity::CurrentLevelIndex)
            .Field("FakeLevelIndex", &TavLevelInfoEntity::FakeLevelIndex);
    }

    /// The number of the current level scene.
    int CurrentLevelIndex = 0;
    /// How often the player has advanced. It goes on rising when the scenes begin again.
    int FakeLevelIndex = 0;
};

}  // namespace Model

using StoredLevelInfo = Data::StoredRecord<Model::TavLevelInfoEntity, Data::TavPrefKeys::LevelInfo>;

class ITavLevelInfoService : public ITavService {
public:
    virtual Model::TavLevelInfoEntity& LevelInfo() = 0;
    virtual void Save() = 0;
};

/// Keeps the record of where the player is among the levels.
class TavLevelInfoService : public TavServiceBase<ITavLevelInfoService, TavLevelInfoService> {
public:
    void Construct(const KorDependencies& /*dependencies*/) override { record_.Load({}); }

    Model::TavLevelInfoEntity& LevelInfo() override { return record_.Get({}); }
    void Save() override { record_.Save(); }

private:
    StoredLevelInfo record_;
};

}  // namespace Korvane::HyperCasual::Level
