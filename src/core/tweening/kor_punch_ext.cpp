#include "core/tweening/kor_punch_ext.h"

#include <map>
#include <utility>

#include "core/extensions/kor_component_ext.h"
#include "engine/tween/tweens.h"

namespace Korvane::Tweening::Extensions::KorTransformExt {

namespace {

/// Remembers an object's true scale for as long as a punch may have distorted it.
struct PunchMemory : engine::Component {
    engine::Vec3 RestScale{1.0f};
    /// By number: those that are running, and those killed since the scale was last put right.
    std::map<int, engine::Tween> Unsettled;
    int PunchCount = 0;

    void Settle(int punch) {
        GetTransform().SetLocalScale(RestScale);
        std::erase_if(Unsettled, [punch](const auto& entry) {
            return entry.first == punch || !entry.second.IsActive();
        });
    }
};

}  // namespace

engine::Tween DoPunchScale(engine::Transform& src, std::function<void()> onCompleteAction,
                           float duration, float scaleMultiplier, engine::Ease ease) {
    const auto memory = Engine::Extensions::KorComponentExt::GetOrAddComponent<PunchMemory>(src);
    if (memory->Unsettled.empty()) {
        memory->RestScale = src.LocalScale();
    }
    src.SetLocalScale(memory->RestScale);

    const int punch = ++memory->PunchCount;
    return memory->Unsettled[punch] =
               engine::Tweens::PunchScale(src, memory->RestScale * scaleMultiplier, duration)
                   .WithEase(ease)
                   .OnComplete([memory, punch, action = std::move(onCompleteAction)] {
                       memory->Settle(punch);
                       if (action) {
                           action();
                       }
                   });
}

}  // namespace Korvane::Tweening::Extensions::KorTransformExt
