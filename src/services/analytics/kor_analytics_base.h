/*
 * Stores the user identifier and funnels the six level calls into NewProgressionEvent. An integer
 * call first builds a name, then goes through the virtual string overload, which adds the status;
 * overriding a string overload therefore changes its integer twin too. Ad events, design events
 * and timers are left for the derived class to implement.
 */
#pragma once

#include <string>
#include <utility>

#include "core/singleton/kor_global_singleton_base.h"
#include "services/analytics/i_kor_analytics.h"

namespace Korvane::Engine::Analytics {

/// Turns the level calls into progression events, and leaves events and timers to a service.
template <class TInstance, class TConcrete = TInstance>
class KorAnalyticsBase
    : public DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete>,
      public IKorAnalytics {
    using Singleton = DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete>;
    using Status = Model::KorAnalyticsProgressionStatus;

public:
    static void Describe(engine::TypeBuilder<KorAnalyticsBase>& type) {
        type.template Base<Singleton, IKorAnalytics>();
    }

    const std::string& UserId() const override { return userId_; }
    void SetUserId(std::string userId) override { userId_ = std::move(userId); }

    using Singleton::Initialize;
    void Initialize(const std::string& userId) override {
        if (!userId.empty()) {
            SetUserId(userId);
        }
        // Runs after the identifier is stored, so start-up code in a derived class can already
        // read UserId().
        this->Initialize();
    }

    // LevelStart(3) ends as a Start event for "Level-3".
    void LevelStart(int levelIndex) override { LevelStart(NameOfLevel(levelIndex)); }
    void LevelSuccess(int levelIndex) override { LevelSuccess(NameOfLevel(levelIndex)); }
    void LevelFail(int levelIndex) override { LevelFail(NameOfLevel(levelIndex)); }

    void LevelStart(const std::string& progression) override {
        NewProgressionEvent(Status::Start, progression);
    }
    void LevelSuccess(const std::string& progression) override {
        NewProgressionEvent(Status::Success, progression);
    }
    void LevelFail(const std::string& progression) override {
        NewProgressionEvent(Status::Fail, progression);
    }

private:
    static constexpr const char* kLevelPrefix = "Level-";

    // The index is neither padded nor checked: 12 gives "Level-12", and -1 gives "Level--1".
    static std::string NameOfLevel(int levelIndex) {
        return kLevelPrefix + std::to_string(levelIndex);
    }

    std::string userId_;
};

}  // namespace Korvane::Engine::Analytics
