/*
 * Ties event handlers to the life of a component: creation takes the analytics service, notes the
 * start time and registers the handlers, and destruction removes them. Registration does not wait
 * for the delay, so a derived handler has to consult IsElapsedTimeValid before it reports.
 */
#pragma once

#include <chrono>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/base/time.h"
#include "services/analytics/kor_game_analytics.h"

namespace Korvane::Engine::Analytics::Events::Listener {

/// The base of a component that reports bus messages to analytics, once a start-up delay is over.
template <class TInstance, class TConcrete = TInstance>
class KorBasicAnalyticsEventsListenerBase
    : public DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete> {
    using Singleton = DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete>;

public:
    static void Describe(engine::TypeBuilder<KorBasicAnalyticsEventsListenerBase>& type) {
        type.template Base<Singleton>().Field(
            "InitialListenDelay", &KorBasicAnalyticsEventsListenerBase::InitialListenDelay);
    }

    /// In seconds.
    float InitialListenDelay = 5.0f;
    // Stays null when no service is supplied, so handlers must check it before use.
    engine::Ref<IKorAnalytics> Analytics;
    /// In unscaled time since the launch.
    engine::TimeSpan StartTime{};

    engine::TimeSpan ElapsedTime() const { return Now() - StartTime; }
    virtual bool IsElapsedTimeValid() const {
        // The comparison is strict: with the default delay, exactly 5 seconds is still too early.
        return engine::ToSeconds(ElapsedTime()) > InitialListenDelay;
    }

    engine::CancellationToken CancellationToken() const {
        return engine::CancellationToken::OnDestroy(*this);
    }

    /// Takes the analytics service, if there is one.
    virtual void Construct(const KorDependencies& dependencies) {
        if (const auto analytics = dependencies.GetOptional<IKorAnalytics>(0)) {
            Analytics = analytics;
        }
    }

    /// Without spaces and square brackets.
    virtual std::string NicifyValue(std::string value) const {
        // For example, "[Boss] Level 3" becomes "BossLevel3".
        std::erase_if(value, [](char c) { return c == ' ' || c == '[' || c == ']'; });
        return value;
    }

protected:
    void HandleCreated() override {
        Singleton::HandleCreated();
        Construct({GameAnalytics::KorGameAnalytics::Instance()});
        StartTime = Now();
        // Comes last so that a handler called straight away finds Analytics and StartTime already
        // set.
        RegisterEventHandlers();
    }
    void HandleDestroyed() override {
        // Handlers go first, while the singleton base is still intact.
        UnRegisterEventHandlers();
        Singleton::HandleDestroyed();
    }

    // Override the two together: whatever the first subscribes, the second has to release.
    virtual void RegisterEventHandlers() {}
    virtual void UnRegisterEventHandlers() {}

private:
    static engine::TimeSpan Now() {
        const std::chrono::duration<double> now(engine::Time::Now(engine::TimeMode::Unscaled));
        // Rounds to the nearest tick, where a plain duration_cast would cut the fraction off.
        return std::chrono::round<engine::TimeSpan>(now);
    }
};

}  // namespace Korvane::Engine::Analytics::Events::Listener
