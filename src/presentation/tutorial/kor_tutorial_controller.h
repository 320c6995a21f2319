#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/tutorial/kor_tutorial_item_definition.h"

namespace Korvane::Engine::Tutorial {

/// Walks the player through a list of steps, moving an indicator and an info panel to each. The OK
/// button starts the walk and, after the last step, closes it. Every opening begins anew.
class KorTutorialController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorTutorialController>& type);

    virtual void Open();
    /// Deactivates the controller's object; activating it opens the tutorial again.
    virtual void Close();

    /// Starts the next step that is enabled. At one whose item cannot be found, the walk waits.
    void NextTutorialItem();

    virtual void SetTitleText(std::string value) { txtTitle_->SetText(std::move(value)); }
    virtual void SetInitialInfoText(std::string value) { txtInfo_->SetText(std::move(value)); }
    virtual void SetLastInfoText(std::string value) { lastInfoText_ = std::move(value); }

protected:
    void HandleEnabled() override { Open(); }

    /// The running step's own, or else its item's.
    engine::Ref<engine::RectTransform> CurrentItemTarget() const;

private:
    void HandleFrame() override;

    void StartStep(const KorTutorialItemDefinition& definition, KorTutorialItem& item);
    void LeaveStep();
    /// Goes back to before the first step.
    void Rewind();
    void ShowOkButtonInsteadOfIndicator(bool showOk) const;

    std::vector<KorTutorialItemDefinition> tutorialItemDefinitions_;
    engine::Ref<engine::Transform> pnlInfo_;
    engine::Ref<engine::Button> btnOk_;
    engine::Ref<engine::Button> btnQuit_;
    engine::Ref<engine::Text> txtInfo_;
    engine::Ref<engine::Text> txtTitle_;
    engine::Ref<engine::Transform> indicator_;
    std::string lastInfoText_;

    int index_ = -1;
    bool isWaitingForTouchEnd_ = false;
    engine::Ref<engine::Transform> initialInfoPanelParent_;
    // These three are set only while a step runs.
    const KorTutorialItemDefinition* currentItemDefinition_ = nullptr;
    engine::Ref<KorTutorialItem> currentItem_;
    engine::Subscription itemCompletion_;
};

}  // namespace Korvane::Engine::Tutorial
