/*
 * Ties a tab's content to its toggle, and separately lets one tab object of a list be active at a
 * time.
 */
#include "presentation/views/kor_tab_views.h"

namespace Korvane::Mirelda::Presentation::View {

void KorTabView::Describe(engine::TypeBuilder<KorTabView>& type) {
    type.Field("Toggle", &KorTabView::Toggle).Field("Content", &KorTabView::Content);
}

void KorTabView::HandleCreated() {
    const auto showContent = [this](bool isOn) { Content->GetSceneObject().SetActive(isOn); };
    Toggle->Changed().Subscribe(showContent).AddTo(Lifetime());
    // Applies the present state once, as the subscription covers only changes.
    showContent(Toggle->IsOn());
}

void KorTabsView::Describe(engine::TypeBuilder<KorTabsView>& type) {
    type.Field("Tabs", &KorTabsView::Tabs);
}

// Positions count from 0. An index outside the list, such as -1, deactivates every tab.
void KorTabsView::SetActiveTab(int index) {
    for (int position = 0; const auto& tab : Tabs) {
        tab->GetSceneObject().SetActive(position++ == index);
    }
}

}  // namespace Korvane::Mirelda::Presentation::View
