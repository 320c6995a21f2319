/*
 * Runs the sweeps on a thread of their own, so that the main thread can go on using the shared
 * grid. Update marks a tick as due, and if no sweep is running the hit points go to the worker's
 * copy and a sweep begins. A poll in every frame brings finished results back. Changes made in
 * between are applied at once and then again on top of those results, which would otherwise erase
 * them.
 */
#include "simulation/fire/kor_fire_spreader.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/async/timers.h"

namespace Korvane::Engine::Systems::FireSystem {

using Model::KorGridInfo;

/// The thread and its copy of the grid. The copy is the thread's from `Begin` until `TakeOutcome`
/// gives something, and the main thread's otherwise.
class KorFireSpreader::Worker {
public:
    explicit Worker(KorGridInfo grid)
        : grid_(std::move(grid)),
          thread_([this, random = engine::Random::NewGenerator()](const std::stop_token& stop) {
              // Made on the thread, so that working out every cell's surroundings does not hold up
              // the main thread.
              FireSweep sweep(grid_, random);
              Serve(sweep, stop);
          }) {}

    void Begin(const KorGridInfo& shared, float hitDelta) {
        // Of what the main thread changes, only the hit points reach the sweep. Fuel and smoke
        // changed in the shared grid would be overwritten by the next outcome.
        grid_.HitPoint = shared.HitPoint;
        std::fill(grid_.BorderEmit.begin(), grid_.BorderEmit.end(), false);
        const std::scoped_lock lock(mutex_);
        request_ = hitDelta;
        wake_.notify_one();
    }

    /// Once the sweep is over, writes what it did into `shared` and says whether any cell was hot.
    std::optional<bool> TakeOutcome(KorGridInfo& shared) {
        const std::scoped_lock lock(mutex_);
        if (wasAnyHot_) {
            shared.HitPoint = grid_.HitPoint;
            shared.LifeTime = grid_.LifeTime;
            shared.Smoke = grid_.Smoke;
            shared.MeshBurnAmount = grid_.MeshBurnAmount;
            for (const int cell : grid_.BorderIndexes) {
                // Earlier marks are kept, since several sweeps may end before the smoke is next
                // shown and the marks cleared.
                shared.BorderEmit[cell] = shared.BorderEmit[cell] || grid_.BorderEmit[cell];
            }
        }
        return std::exchange(wasAnyHot_, std::nullopt);
    }

private:
    void Serve(FireSweep& sweep, const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [this] { return request_.has_value(); })) {
            const float hitDelta = std::exchange(request_, std::nullopt).value();
            // The lock is free during the sweep, so the poll in each frame never waits for one to
            // end.
            lock.unlock();
            const bool wasAnyHot = sweep.Run(hitDelta, stop);
            lock.lock();
            wasAnyHot_ = wasAnyHot;
        }
    }

    KorGridInfo grid_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<float> request_;
    std::optional<bool> wasAnyHot_;
    /// Last, so that it is stopped and joined before the rest goes.
    std::jthread thread_;
};

KorFireSpreader::KorFireSpreader(std::shared_ptr<KorGridInfo> grid) : grid_(std::move(grid)) {
    grid_->Validate();
}

KorFireSpreader::~KorFireSpreader() = default;

void KorFireSpreader::Start() {
    if (!IsRunning()) {
        worker_ = std::make_unique<Worker>(*grid_);
        polling_ = engine::EveryFrame([this] { TakeOverFinishedSweep(); });
        BeginSweepIfDue();
    }
}

void KorFireSpreader::Stop() {
    // Polling ends first because it uses the worker, which the next line destroys.
    polling_.Dispose();
    worker_.reset();
    changesDuringSweep_.clear();
    isTickPending_ = false;
    isSweeping_ = false;
}

void KorFireSpreader::Update(const engine::Vec3& /*wind*/, float /*deltaTime*/) {
    // A flag and not a count: three ticks during one long sweep lead to a single sweep after it.
    isTickPending_ = true;
    BeginSweepIfDue();
}

void KorFireSpreader::Change(GridChange change) {
    change(*grid_);
    if (isSweeping_) {
        changesDuringSweep_.push_back(std::move(change));
    }
}

bool KorFireSpreader::IsFireExtinguished() const {
    // Cooling every cell is not enough until a sweep has also found none hot, while a cell lit
    // since then counts at once. The grid must have at least one cell.
    return wasLastSweepCold_ && std::ranges::min(grid_->HitPoint) >= KorGridInfo::kSpreadingBelow;
}

void KorFireSpreader::BeginSweepIfDue() {
    // The flag is tested last, so a tick that comes during a sweep stays pending.
    if (IsRunning() && !isSweeping_ && std::exchange(isTickPending_, false)) {
        worker_->Begin(*grid_, HitDelta);
        isSweeping_ = true;
    }
}

void KorFireSpreader::TakeOverFinishedSweep() {
    const std::optional<bool> wasAnyHot = worker_->TakeOutcome(*grid_);
    if (!wasAnyHot) {
        return;
    }
    wasLastSweepCold_ = !*wasAnyHot;
    isSweeping_ = false;
    for (const GridChange& change : std::exchange(changesDuringSweep_, {})) {
        change(*grid_);
    }
    // Comes after the changes are replayed, so that a sweep begun here starts from hit points that
    // include them.
    BeginSweepIfDue();
}

}  // namespace Korvane::Engine::Systems::FireSystem
