#pragma once

#include <memory>
#include <string>
#include <utility>

#include "presentation/popups/kor_popup_contracts.h"

namespace Korvane::Engine::Popup {

class KorPopupBase : public engine::Component, public IKorPopup {
public:
    static void Describe(engine::TypeBuilder<KorPopupBase>& type) { type.Base<IKorPopup>(); }

    bool IsVisible() const override { return isVisible_; }
    void SetIsVisible(bool isVisible) override { isVisible_ = isVisible; }

    std::shared_ptr<IKorPopupSource> Source() const override { return source_; }
    void SetSource(std::shared_ptr<IKorPopupSource> source) override {
        source_ = std::move(source);
    }

    const std::string& Key() const override { return key_; }
    void SetKey(std::string key) override { key_ = std::move(key); }

    engine::Ref<IKorPopupManager> Manager();

    /// Sees that the manager has a popup of this class, which need not be this one.
    void Show() override;
    /// Has the manager destroy the popup.
    void Hide() override;

protected:
    void HandleDestroyed() override;

private:
    bool isVisible_ = false;
    std::shared_ptr<IKorPopupSource> source_ = std::make_shared<KorPopupSource>();
    std::string key_;
    engine::Ref<IKorPopupManager> manager_;
};

}  // namespace Korvane::Engine::Popup
