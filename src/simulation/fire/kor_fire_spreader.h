#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/subscription.h"
#include "simulation/fire/fire_sweep.h"

namespace Korvane::Engine::Systems::FireSystem {

/// Advances a fire on a worker thread, one sweep for each tick. Call it on the main thread only.
///
/// The worker sweeps a copy of the grid, and the outcome is taken over in the first frame that
/// finds it ready. So the main thread reads the grid freely and never waits. It changes hit points
/// through `Change`, which does them again on top of a sweep that began without them.
class KorFireSpreader {
public:
    using GridChange = std::function<void(Model::KorGridInfo&)>;

    static constexpr float EmitAmount = FireSweep::EmitAmount;

    /// Throws `Error` for a grid whose parts do not fit together.
    explicit KorFireSpreader(std::shared_ptr<Model::KorGridInfo> grid);
    ~KorFireSpreader();
    KorFireSpreader(const KorFireSpreader&) = delete;
    KorFireSpreader& operator=(const KorFireSpreader&) = delete;

    /// How hard a hot cell wears down its neighbours.
    float HitDelta = 0.5f;

    void Start();
    /// Ends the worker at once. A sweep that has not been taken over is dropped.
    void Stop();
    void Dispose() { Stop(); }
    bool IsRunning() const { return worker_ != nullptr; }

    /// Asks for a sweep. However many ticks come during one, only one more follows. No rule of the
    /// fire depends on the wind or on the tick's length.
    void Update(const engine::Vec3& wind, float deltaTime);
    bool IsSweeping() const { return isSweeping_; }

    void Change(GridChange change);

    /// True until a fire is lit, and again once a whole sweep has found no hot cell.
    bool IsFireExtinguished() const;

private:
    class Worker;

    void BeginSweepIfDue();
    void TakeOverFinishedSweep();

    std::shared_ptr<Model::KorGridInfo> grid_;
    std::unique_ptr<Worker> worker_;
    engine::Subscription polling_;
    std::vector<GridChange> changesDuringSweep_;
    bool isTickPending_ = false;
    bool isSweeping_ = false;
    bool wasLastSweepCold_ = true;
};

}  // namespace Korvane::Engine::Systems::FireSystem
