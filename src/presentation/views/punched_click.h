#pragma once

#include <functional>
#include <utility>

#include "core/tweening/kor_punch_ext.h"
#include "engine/ui/button.h"

namespace Korvane::Engine::Presentation::View {

/// Has every click on `button` punch `punched` and then run `action`, for as long as `owner` lives.
inline void OnPunchedClick(engine::Component& owner, const engine::Button& button,
                           engine::Transform& punched, std::function<void()> action) {
    auto whenPunched = [owner = engine::Ref(&owner), action = std::move(action)] {
        if (owner) {
            action();
        }
    };
    button.Clicked()
        .Subscribe([punched = engine::Ref(&punched), whenPunched = std::move(whenPunched)] {
            Tweening::Extensions::KorTransformExt::DoPunchScale(*punched, whenPunched);
        })
        .AddTo(owner.Lifetime());
}

}  // namespace Korvane::Engine::Presentation::View
