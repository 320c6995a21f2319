/*
 * Implements the list operations of the state machine interface and the switching of the current
 * state. Indexed access goes through Checked, which throws before an iterator is formed outside
 * the list. Change finds its target by class with Find, then exits the old state, stores the new
 * one and enters it. Update passes the call on to the current state, if there is one.
 */
#include "core/patterns/kor_state_machine.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace Korvane::Engine::DesignPatterns::StateMachine::FSM {

namespace {

// The upper bound is inclusive. For an empty list Count() - 1 is -1, so each index is refused.
int Checked(int index, int highest) {
    if (index < 0 || index > highest) {
        throw engine::IndexError(fmt::format("Index {} is outside the list of states.", index));
    }
    return index;
}

}  // namespace

IKorStateMachine::State& IKorStateMachine::operator[](int index) {
    return begin()[Checked(index, Count() - 1)];
}

int IKorStateMachine::IndexOf(const State& state) {
    const auto found = std::ranges::find(Items(), state);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

// The highest index allowed is Count() itself, which appends.
void IKorStateMachine::Insert(int index, State state) {
    Items().insert(begin() + Checked(index, Count()), std::move(state));
}

bool IKorStateMachine::Remove(const State& state) {
    const int index = IndexOf(state);
    if (index >= 0) {
        RemoveAt(index);
    }
    return index >= 0;
}

void IKorStateMachine::RemoveAt(int index) {
    Items().erase(begin() + Checked(index, Count() - 1));
}

void IKorStateMachine::CopyTo(std::span<State> target, int targetIndex) {
    // The last start at which the whole list still fits: 3 states in a span of 5 may start at 2 at
    // the latest. A span that is too short makes this negative, and then any index throws.
    const int lastFit = static_cast<int>(target.size()) - Count();
    std::ranges::copy(Items(), target.begin() + Checked(targetIndex, lastFit));
}

IKorStateMachine::State IKorStateMachine::Find(const std::type_info& stateType) {
    // The projection State::Get turns each handle into a pointer first, so handles whose asset is
    // gone come out null and are passed over.
    const auto found = std::ranges::find_if(
        Items(),
        [&](const Model::IKorState* state) { return state && typeid(*state) == stateType; },
        &State::Get);
    return found == end() ? State() : *found;
}

KorStateMachine::~KorStateMachine() {
    // A state may well outlive the machine, as an asset does.
    for (const State& state : items_) {
        // A state that was added to another machine later points to that one, and the link must
        // survive.
        if (state && state->StateMachine == this) {
            state->StateMachine = nullptr;
        }
    }
}

void KorStateMachine::Add(State state) {
    if (!Contains(state)) {
        state->StateMachine = this;
        items_.push_back(std::move(state));
    }
}

// Both call through a copy of the handle, which keeps alive a state that removes or replaces
// itself.

bool KorStateMachine::Change(const std::type_info& stateType) {
    const State next = Find(stateType);
    if (!next) {
        return false;
    }
    if (const State previous = currentState_) {
        previous->Exit();
    }
    // Set before Enter, so that the new state already sees itself as current, while during Exit
    // the old one still is.
    currentState_ = next;
    next->Enter();
    return true;
}

void KorStateMachine::Update() {
    if (const State state = currentState_) {
        state->Update();
    }
}

}  // namespace Korvane::Engine::DesignPatterns::StateMachine::FSM
