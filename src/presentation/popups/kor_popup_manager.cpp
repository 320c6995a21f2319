#include "presentation/popups/kor_popup_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "engine/base/random.h"

namespace Korvane::Engine::Popup {

using engine::Ref;

namespace {

engine::Component& ComponentOf(Ref<IKorPopup> popup) {
    return *popup.As<engine::Component>();
}

std::string NewGuid() {
    engine::RandomGenerator random = engine::Random::NewGenerator();
    // Each x is any digit; the 4 and the y mark it as a random one.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x' || place == 'y') {
            place = "0123456789abcdef"[place == 'x' ? random.Range(0, 16) : random.Range(8, 12)];
        }
    }
    return guid;
}

}  // namespace

void KorPopupManager::Describe(engine::TypeBuilder<KorPopupManager>& type) {
    type.Base<KorSceneSingletonBase, IKorPopupManager>().Field("RootPath",
                                                               &KorPopupManager::rootPath_);
}

Ref<engine::Transform> KorPopupManager::Parent() {
    if (!parent_) {
        parent_ = GetTransform().Parent();
        Remember(parent_);
    }
    return parent_;
}

void KorPopupManager::SetParent(ParentRef parent) {
    if (parent) {
        Remember(Parent());
    }
    GetTransform().SetParent(parent);
    parent_ = parent;
}

void KorPopupManager::RevertParent() {
    if (parents_.empty()) {
        SetParent(nullptr);
        return;
    }
    const ParentRef last = parents_.back();
    SetParent(last);
    std::erase(parents_, last);
}

void KorPopupManager::Remember(ParentRef parent) {
    if (std::ranges::find(parents_, parent) == parents_.end()) {
        parents_.push_back(parent);
    }
}

Ref<IKorPopup> KorPopupManager::GetOrAdd(std::string_view key, const engine::TypeInfo& type,
                                         SourceRef source, ParentRef parent) {
    // A popup that was never active does not report its destruction.
    std::erase_if(popups_, [](const Entry& entry) { return !entry.Popup; });

    if (const PopupRef keyed = Find(key); keyed && CheckPopup(keyed, source, parent)) {
        return keyed;
    }
    for (const Entry& entry : popups_) {
        if (type.IsInstance(ComponentOf(entry.Popup)) && CheckPopup(entry.Popup, source, parent)) {
            return entry.Popup;
        }
    }

    const PopupRef popup = Create(type);
    popup->SetKey(CreateNewKey());
    if (source) {
        popup->Source()->SetValue(source);
    }
    if (parent) {
        ComponentOf(popup).GetTransform().SetParent(parent);
    }
    popups_.push_back({popup->Key(), popup});
    return popup;
}

bool KorPopupManager::CheckPopup(PopupRef popup, SourceRef source, ParentRef parent) const {
    return (!source && !parent) || (source && popup->Source()->Value() == source) ||
           (parent && ComponentOf(popup).GetTransform().Parent() == parent);
}

Ref<IKorPopup> KorPopupManager::Create(const engine::TypeInfo& id) {
    if (!templates_) {
        templates_ = engine::Assets::LoadAll<engine::Template>(RootPath());
    }
    const auto source = std::ranges::find_if(*templates_, [&](const auto& candidate) {
        const PopupRef popup = candidate->Root().template GetComponent<IKorPopup>();
        return popup && id.IsInstance(ComponentOf(popup));
    });
    if (source == templates_->end()) {
        throw engine::Error(fmt::format("Couldn't find pop-up with '{0}' id", id.FullName));
    }
    const PopupRef popup = (*source)->Instantiate(&GetTransform())->GetComponent<IKorPopup>();
    if (!popup) {
        throw engine::Error(fmt::format("Couldn't find {0} comp in pop-up with '{1}' id",
                                        "IKorPopup", id.FullName));
    }
    return popup;
}

std::string KorPopupManager::CreateNewKey() const {
    std::string key = NewGuid();
    while (Find(key)) {
        key = NewGuid();
    }
    return key;
}

Ref<IKorPopup> KorPopupManager::Find(std::string_view key) const {
    const auto found = std::ranges::find(popups_, key, &Entry::Key);
    return found == popups_.end() ? nullptr : found->Popup;
}

void KorPopupManager::Remove(std::string_view key) {
    RemoveWhere([wanted = Find(key)](PopupRef popup) { return popup == wanted; });
}

void KorPopupManager::RemoveAll() {
    RemoveWhere([](PopupRef /*popup*/) { return true; });
}

void KorPopupManager::RemoveWhere(const std::function<bool(PopupRef)>& matches) {
    for (const Entry& entry : std::vector(popups_)) {
        if (!entry.Popup || matches(entry.Popup)) {
            RemoveInternal(entry);
        }
    }
}

void KorPopupManager::RemoveInternal(const Entry& entry) {
    if (entry.Popup) {
        engine::Destroy(&ComponentOf(entry.Popup).GetSceneObject());
    }
    std::erase_if(popups_, [&](const Entry& other) { return other.Key == entry.Key; });
}

}  // namespace Korvane::Engine::Popup
