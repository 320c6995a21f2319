#include "presentation/popups/kor_popup_base.h"

#include "presentation/popups/kor_popup_manager.h"

namespace Korvane::Engine::Popup {

engine::Ref<IKorPopupManager> KorPopupBase::Manager() {
    if (!manager_) {
        manager_ = KorPopupManager::Instance();
    }
    return manager_;
}

void KorPopupBase::Show() {
    Manager()->GetOrAdd(this);
    SetIsVisible(true);
}

void KorPopupBase::Hide() {
    Manager()->Remove(this);
    SetIsVisible(false);
}

void KorPopupBase::HandleDestroyed() {
    // Asking for the instance would make a manager, or warn, in a scene that is being torn down.
    if (manager_ ||
        engine::SceneObject::FindFirst<KorPopupManager>(engine::Search::IncludeInactive)) {
        Hide();
    }
}

}  // namespace Korvane::Engine::Popup
