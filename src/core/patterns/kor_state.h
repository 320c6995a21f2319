#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/assets/asset.h"

namespace Korvane::Engine::DesignPatterns::StateMachine::FSM {

class IKorStateMachine;

namespace Model {

class IKorState {
public:
    virtual ~IKorState() = default;

    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Update() = 0;

    /// The machine that the state was added to.
    IKorStateMachine* StateMachine = nullptr;
};

/// The base of states that are plain objects.
class KorState : public IKorState {};

/// The base of states that are authored as data.
class KorCustomAssetState : public engine::DataAsset, public IKorState {};

/// A state of either kind: a plain one, which it helps keep alive, or an asset, which it only
/// knows.
class StateHandle {
public:
    StateHandle() = default;
    template <std::derived_from<IKorState> T>
    StateHandle(std::shared_ptr<T> state) : owned_(std::move(state)) {}
    template <std::derived_from<IKorState> T>
    StateHandle(engine::Ref<T> asset) : asset_(asset) {}

    /// Null when it is empty, or its asset is gone.
    IKorState* Get() const { return owned_ ? owned_.get() : asset_.Get(); }

    explicit operator bool() const { return Get() != nullptr; }
    IKorState* operator->() const { return owned_ ? owned_.get() : &*asset_; }
    bool operator==(const StateHandle& other) const { return Get() == other.Get(); }

private:
    std::shared_ptr<IKorState> owned_;
    engine::Ref<IKorState> asset_;
};

}  // namespace Model

}  // namespace Korvane::Engine::DesignPatterns::StateMachine::FSM
