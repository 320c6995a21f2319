#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/singleton/kor_scene_singleton_base.h"
#include "engine/assets/template.h"
#include "presentation/popups/kor_popup_contracts.h"

namespace Korvane::Engine::Popup {

/// A scene's popups. They are its children, unless one is asked for under another parent.
class KorPopupManager
    : public DesignPatterns::Singleton::KorSceneSingletonBase<IKorPopupManager, KorPopupManager>,
      public IKorPopupManager {
public:
    struct Entry {
        std::string Key;
        PopupRef Popup;
    };

    static void Describe(engine::TypeBuilder<KorPopupManager>& type);

    /// The folder of the templates. It counts only until the first popup is made.
    std::string RootPath() const override { return rootPath_; }
    void SetRootPath(std::string rootPath) override { rootPath_ = std::move(rootPath); }

    /// Oldest first.
    const std::vector<Entry>& Popups() const { return popups_; }

    ParentRef Parent() override;
    void SetParent(ParentRef parent) override;
    void RevertParent() override;

    using IKorPopupManager::GetOrAdd;
    PopupRef GetOrAdd(std::string_view key, const engine::TypeInfo& type, SourceRef source,
                      ParentRef parent) override;

    using IKorPopupManager::Remove;
    void Remove(std::string_view key) override;
    void RemoveAll() override;

protected:
    void RemoveWhere(const std::function<bool(PopupRef)>& matches) override;
    virtual void RemoveInternal(const Entry& entry);

    virtual bool CheckPopup(PopupRef popup, SourceRef source, ParentRef parent) const;

    /// A popup that is not yet registered.
    virtual PopupRef Create(const engine::TypeInfo& id);
    template <class T>
    PopupRef Create() {
        return Create(engine::TypeOf<T>());
    }

    virtual std::string CreateNewKey() const;

private:
    using Templates = std::vector<engine::Ref<engine::Template>>;

    PopupRef Find(std::string_view key) const;
    void Remember(ParentRef parent);

    std::string rootPath_ = "Prefabs/Presentation/View/Popup";
    std::vector<Entry> popups_;
    std::optional<Templates> templates_;
    ParentRef parent_;
    /// An empty one stands for the top level of the scene.
    std::vector<ParentRef> parents_;
};

}  // namespace Korvane::Engine::Popup
