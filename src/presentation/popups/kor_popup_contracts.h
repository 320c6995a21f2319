#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/contracts/kor_contracts.h"
#include "presentation/popups/kor_popup_source.h"

namespace Korvane::Engine::Popup {

/// A small view on the screen that belongs to something in the world.
class IKorPopup : public virtual IKorVisibility {
public:
    virtual std::shared_ptr<IKorPopupSource> Source() const = 0;
    virtual void SetSource(std::shared_ptr<IKorPopupSource> source) = 0;

    /// Empty until a manager registers the popup.
    virtual const std::string& Key() const = 0;
    virtual void SetKey(std::string key) = 0;
};

/// Makes popups from templates, finds them again and destroys them.
class IKorPopupManager : public virtual IKorRootPath {
public:
    using PopupRef = engine::Ref<IKorPopup>;
    using SourceRef = engine::Ref<engine::Object>;
    using ParentRef = engine::Ref<engine::Transform>;

    /// Where the manager, and with it the whole layer of popups, hangs.
    virtual ParentRef Parent() = 0;
    virtual void SetParent(ParentRef parent) = 0;
    /// Goes back to the parent before.
    virtual void RevertParent() = 0;

    /// The popup under `key`, or else the oldest of `type`, provided that it has the source or the
    /// parent asked for, if any; otherwise a new one. Throws `Error` when it has no template.
    virtual PopupRef GetOrAdd(std::string_view key, const engine::TypeInfo& type, SourceRef source,
                              ParentRef parent) = 0;

    PopupRef GetOrAdd(PopupRef popup, ParentRef parent = {}) {
        return GetOrAdd(popup->Key(), popup.As<engine::Object>()->GetType(), nullptr, parent);
    }
    template <class T>
    PopupRef GetOrAdd(SourceRef source = {}, ParentRef parent = {}) {
        return GetOrAdd("", engine::TypeOf<T>(), source, parent);
    }
    template <class T>
    PopupRef GetOrAdd(ParentRef parent) {
        return GetOrAdd<T>(nullptr, parent);
    }

    // Removing a popup destroys its object. One that is not registered is left alone.
    void Remove(PopupRef popup) { Remove(popup->Key()); }
    virtual void Remove(std::string_view key) = 0;
    virtual void RemoveAll() = 0;

    template <class T>
    void Remove() {
        RemoveWhere([](PopupRef popup) { return static_cast<bool>(popup.As<T>()); });
    }
    template <class T>
    void Remove(SourceRef source) {
        RemoveWhere([source](PopupRef popup) {
            return popup.As<T>() && popup->Source()->Value() == source;
        });
    }

protected:
    virtual void RemoveWhere(const std::function<bool(PopupRef)>& matches) = 0;
};

class IKorPopupSourceFollower {
public:
    virtual ~IKorPopupSourceFollower() = default;

protected:
    IKorPopupSourceFollower() = default;
};

}  // namespace Korvane::Engine::Popup
