#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "core/patterns/kor_state.h"

namespace Korvane::Engine::DesignPatterns::StateMachine::FSM {

/// A list of states of which one is current. States are told apart by their exact class.
class IKorStateMachine {
public:
    using State = Model::StateHandle;

    virtual ~IKorStateMachine() = default;

    virtual const State& CurrentState() const = 0;

    /// Appends the state and makes this its machine, unless it is in the list already.
    virtual void Add(State state) = 0;

    /// Adds a new `T`; false when the list has one.
    template <std::derived_from<Model::IKorState> T>
    bool Add() {
        if (Find(typeid(T))) {
            return false;
        }
        if constexpr (std::derived_from<T, engine::Object>) {
            Add(std::shared_ptr<T>(engine::MakeObject<T>()));
        } else {
            Add(std::make_shared<T>());
        }
        return true;
    }

    /// Exits the current state and enters the first of that class, even if they are the same.
    /// False, with nothing changed, when the list has none.
    virtual bool Change(const std::type_info& stateType) = 0;
    bool Change(const Model::IKorState& state) { return Change(typeid(state)); }
    template <std::derived_from<Model::IKorState> T>
    bool Change() {
        return Change(typeid(T));
    }

    /// Updates the current state. The owner calls it, as a rule once a frame.
    virtual void Update() = 0;

    // The list itself. These touch neither a state's machine nor the current state, and throw
    // `IndexError` for a place that is not there.
    virtual std::vector<State>& Items() = 0;
    static bool IsReadOnly() { return false; }
    int Count() { return static_cast<int>(Items().size()); }
    State& operator[](int index);
    /// -1 when it is not in the list.
    int IndexOf(const State& state);
    bool Contains(const State& state) { return IndexOf(state) >= 0; }
    void Insert(int index, State state);
    bool Remove(const State& state);
    void RemoveAt(int index);
    void Clear() { Items().clear(); }
    void CopyTo(std::span<State> target, int targetIndex);
    auto begin() { return Items().begin(); }
    auto end() { return Items().end(); }

protected:
    State Find(const std::type_info& stateType);
};

class KorStateMachine : public IKorStateMachine {
public:
    using IKorStateMachine::Add;
    using IKorStateMachine::Change;

    KorStateMachine() = default;
    KorStateMachine(const KorStateMachine&) = delete;
    KorStateMachine& operator=(const KorStateMachine&) = delete;
    ~KorStateMachine() override;

    const State& CurrentState() const override { return currentState_; }
    /// Neither exits nor enters.
    void SetCurrentState(State state) { currentState_ = std::move(state); }

    std::vector<State>& Items() override { return items_; }
    void Add(State state) override;
    bool Change(const std::type_info& stateType) override;
    void Update() override;

private:
    std::vector<State> items_;
    State currentState_;
};

}  // namespace Korvane::Engine::DesignPatterns::StateMachine::FSM
