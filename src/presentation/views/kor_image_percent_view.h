#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Korvane::Engine::Presentation::View {

/// Shows an image's fill amount as a whole percent.
class KorImagePercentView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorImagePercentView>& type);

private:
    void HandleFrame() override;

    /// With "{0}" for the number.
    std::string format_;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Image> image_;
    float previousFillAmount_ = -1.0f;
};

}  // namespace Korvane::Engine::Presentation::View
