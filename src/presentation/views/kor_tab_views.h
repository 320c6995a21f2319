#pragma once

#include <vector>

#include "engine/scene/transform.h"
#include "engine/ui/toggle.h"

namespace Korvane::Mirelda::Presentation::View {

/// Shows its content while its toggle is on.
class KorTabView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorTabView>& type);

    engine::Ref<engine::Toggle> Toggle;
    engine::Ref<engine::Transform> Content;

protected:
    void HandleCreated() override;
};

class KorTabsView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorTabsView>& type);

    std::vector<engine::Ref<KorTabView>> Tabs;

    /// Activates that tab's object and deactivates all the others.
    virtual void SetActiveTab(int index);
};

}  // namespace Korvane::Mirelda::Presentation::View
