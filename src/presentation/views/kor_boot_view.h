#pragma once

#include "engine/ui/canvas.h"
#include "presentation/views/kor_base_view.h"

namespace Korvane::Engine::Presentation::View {

/// Covers every other canvas from its creation until its destruction.
class KorBootView : public KorBaseView {
public:
    static void Describe(engine::TypeBuilder<KorBootView>& type);

    /// The one that data names, or else the one on this object, which is added if need be.
    engine::Canvas& Canvas();

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    engine::Ref<engine::Canvas> canvas_;
};

}  // namespace Korvane::Engine::Presentation::View
