/*
 * Moves its object smoothly towards the target's position plus an offset, and offers two methods,
 * also registered by name, that change the offset and the angle. The angle changes at once, while
 * the position glides to the new offset over the following frames.
 */
#include "presentation/behaviours/kor_target_position_follower.h"

#include "engine/base/time.h"

namespace Korvane::Engine {

namespace {

constexpr float kSmoothTime = 0.3f;

}  // namespace

void KorTargetPositionFollower::Describe(engine::TypeBuilder<KorTargetPositionFollower>& type) {
    type.Field("target", &KorTargetPositionFollower::Target)
        .Field("offset", &KorTargetPositionFollower::Offset)
        .Method("ResetCamera", &KorTargetPositionFollower::ResetCamera)
        .Method("SetCamera", &KorTargetPositionFollower::SetCamera);
}

void KorTargetPositionFollower::ResetCamera() {
    Offset = {0.0f, 9.1f, -7.5f};
    GetTransform().SetLocalEulerAngles({60.0f, 0.0f, 0.0f});
}

void KorTargetPositionFollower::SetCamera() {
    // Relative to the present offset, unlike the angles below: right after ResetCamera it gives
    // (1, 9.1, -12.5).
    Offset += engine::Vec3(1.0f, 0.0f, -5.0f);
    GetTransform().SetLocalEulerAngles({40.0f, -10.0f, 0.0f});
}

void KorTargetPositionFollower::HandleLateFrame() {
    if (Target) {
        // The velocity is a member because SmoothDamp needs the value from the frame before; a
        // fresh zero each time would spoil the glide.
        GetTransform().SetPosition(engine::SmoothDamp(GetTransform().Position(),
                                                      Target->Position() + Offset, velocity_,
                                                      kSmoothTime, engine::Time::DeltaTime()));
    }
}

}  // namespace Korvane::Engine
