#include "simulation/ai/kor_point_path_drawer.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/errors.h"
#include "engine/base/launch.h"
#include "engine/base/time.h"
#include "engine/navigation/navigation.h"

namespace Korvane::Engine {

namespace {

using engine::Vec3;

constexpr float kSampleDistance = 5.0f;
constexpr float kCornerPassedDistance = 1.0f;
constexpr float kStrayDistance = 5.0f;
constexpr float kArrivalDistance = 2.0f;
constexpr float kOffTheWayCosine = 0.5f;
constexpr float kOffTheWayAngle = 50.0f;

struct DrawerTemplate {
    std::string Path = "Prefabs/KorPointPathDrawer";
};

}  // namespace

void KorPointPathDrawer::Describe(engine::TypeBuilder<KorPointPathDrawer>& type) {
    type.Field("fromOffset", &KorPointPathDrawer::fromOffset_)
        .Field("toOffset", &KorPointPathDrawer::toOffset_)
        .Field("targetLine", &KorPointPathDrawer::targetLine_)
        .Field("pathLine", &KorPointPathDrawer::pathLine_)
        .Field("updatePathInterval", &KorPointPathDrawer::updatePathInterval_)
        .Field("From", &KorPointPathDrawer::From)
        .Field("To", &KorPointPathDrawer::To);
}

std::string& KorPointPathDrawer::DefaultResourcePath() {
    return engine::PerLaunch<DrawerTemplate>().Path;
}

engine::Ref<KorPointPathDrawer> KorPointPathDrawer::Create(engine::Ref<engine::Transform> from,
                                                           const Vec3& to,
                                                           std::string_view resourcePath) {
    const auto source = engine::Assets::Load<engine::Template>(resourcePath);
    if (!source || !source->Root().GetComponent<KorPointPathDrawer>()) {
        throw engine::ArgumentError(
            fmt::format("'{}' is no template of a path drawer.", resourcePath));
    }
    const auto drawer = source->Instantiate()->GetComponent<KorPointPathDrawer>();
    drawer->Initialize(from, to);
    return drawer;
}

void KorPointPathDrawer::Initialize(engine::Ref<engine::Transform> from, const Vec3& to) {
    From = from;
    To = to;
    CreatePath();
}

void KorPointPathDrawer::HandleValidated() {
    if (updatePathInterval_ < 1) {
        throw engine::ArgumentError("updatePathInterval must be at least 1.");
    }
}

void KorPointPathDrawer::HandleStarted() {
    // A drawer that a scene sets up has nobody to initialise it.
    if (From && targetIndex_ == kNotPlanned) {
        CreatePath();
    }
}

void KorPointPathDrawer::HandleFrame() {
    if (!From) {
        return;
    }
    CreateToTargetLine();

    std::vector<Vec3>& corners = pathLine_->Points;
    float distance = glm::distance(FromPosition(), CurrentCorner());
    if (corners.size() >= 2) {
        if (IsCuttingCorner()) {
            distance = 0.0f;
        } else if (IsTimeToPlan()) {
            UpdatePath();
            return;
        }
    }
    if (distance < kCornerPassedDistance && !corners.empty()) {
        corners.pop_back();
        --targetIndex_;
    }
    if ((distance > kStrayDistance || !hasPath_) && IsTimeToPlan()) {
        UpdatePath();
    }
    FinishIfArrived();
}

KorPointPathDrawer::Path KorPointPathDrawer::CalcPath() {
    const auto start = engine::Navigation::Sample(FromPosition(), kSampleDistance);
    const auto end = engine::Navigation::Sample(ToPosition(), kSampleDistance);
    if (!start || !end) {
        return {};
    }
    toSampled_ = end->Position;
    return engine::Navigation::FindPath(start->Position, end->Position);
}

void KorPointPathDrawer::ApplyPath(const Path& path) {
    std::vector<Vec3>& corners = pathLine_->Points;
    corners.assign(path.rbegin(), path.rend());
    if (corners.size() >= 2) {
        corners.pop_back();
    }
    targetIndex_ = static_cast<int>(corners.size()) - 1;
    hasPath_ = !path.empty();
}

void KorPointPathDrawer::CreatePath() {
    ApplyPath(CalcPath());
    CreateToTargetLine();
}

void KorPointPathDrawer::CreateToTargetLine() {
    if (hasPath_) {
        targetLine_->Points = {FromPosition(), CurrentCorner()};
    } else {
        targetLine_->Points.clear();
    }
}

void KorPointPathDrawer::UpdatePath() {
    const Path path = CalcPath();
    if (path.empty() || path.size() != pathLine_->Points.size()) {
        ApplyPath(path);
    }
}

Vec3 KorPointPathDrawer::CurrentCorner() const {
    return pathLine_->Points.empty() ? toSampled_ : pathLine_->Points.at(targetIndex_);
}

/// Whether the corner after the current one is nearer, or lies in quite another direction.
bool KorPointPathDrawer::IsCuttingCorner() const {
    const Vec3 toCurrent = CurrentCorner() - FromPosition();
    const Vec3 toNext = pathLine_->Points.at(targetIndex_ - 1) - FromPosition();
    if (glm::length(toNext) < glm::length(toCurrent)) {
        return true;
    }
    const Vec3 u = engine::Normalized(toCurrent);
    const Vec3 v = engine::Normalized(toNext);
    return glm::dot(u, v) < kOffTheWayCosine && engine::AngleBetween(u, v) > kOffTheWayAngle;
}

bool KorPointPathDrawer::IsTimeToPlan() const {
    return engine::Time::FrameCount() % updatePathInterval_ == 0;
}

void KorPointPathDrawer::FinishIfArrived() {
    if (glm::distance(FromPosition(), ToPosition()) < kArrivalDistance) {
        onReachTarget_.Emit();
        engine::Destroy(&GetSceneObject());
    }
}

}  // namespace Korvane::Engine
