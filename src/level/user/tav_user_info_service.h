/*
 * Keeps the player's record in memory and falls back on the name "You". Callers get a reference to
 * the record itself, so they change it in place and then call Save.
 */
#pragma once

#include <optional>
#include <string>

#include "level/data/stored_record.h"
#include "level/tav_service_base.h"

namespace Korvane::HyperCasual::User {

namespace Model {

struct TavUserInfoEntity {
    static void Describe(engine::TypeBuilder<TavUserInfoEntity>& type) {
        type.Field("UserName", &TavUserInfoEntity::UserName);
    }

    // Being optional, it tells a record without a name from one whose name is empty.
    std::optional<std::string> UserName;
};

}  // namespace Model

class ITavUserInfoService : public ITavService {
public:
    virtual std::string DefaultUserName() const = 0;
    virtual Model::TavUserInfoEntity& UserInfo() = 0;
    virtual void Save() = 0;
};

/// Keeps the record of who is playing.
class TavUserInfoService : public TavServiceBase<ITavUserInfoService, TavUserInfoService> {
public:
    void Construct(const KorDependencies& /*dependencies*/) override {
        record_.Load({DefaultUserName()});
    }

    std::string DefaultUserName() const override { return "You"; }
    Model::TavUserInfoEntity& UserInfo() override { return record_.Get({DefaultUserName()}); }
    void Save() override { record_.Save(); }

protected:
    // Construct ignores its dependencies, so an empty set is enough to load the record at start.
    void HandleStarted() override { Construct({}); }

private:
    Data::StoredRecord<Model::TavUserInfoEntity, Data::TavPrefKeys::UserInfo> record_;
};

}  // namespace Korvane::HyperCasual::User
