/*
 * Writes an image's fill amount as a percentage when it changes, which spares formatting the text
 * in every frame.
 */
#include "presentation/views/kor_image_percent_view.h"

#include "engine/base/text_format.h"

namespace Korvane::Engine::Presentation::View {

void KorImagePercentView::Describe(engine::TypeBuilder<KorImagePercentView>& type) {
    type.Field("format", &KorImagePercentView::format_)
        .Field("text", &KorImagePercentView::text_)
        .Field("image", &KorImagePercentView::image_);
}

void KorImagePercentView::HandleFrame() {
    // The previous amount starts at -1, so an image at 0 still gets its text in the first frame.
    if (image_->FillAmount != previousFillAmount_) {
        previousFillAmount_ = image_->FillAmount;
        text_->SetText(engine::Format(format_, engine::SaturateToInt(image_->FillAmount * 100.0f)));
    }
}

}  // namespace Korvane::Engine::Presentation::View
