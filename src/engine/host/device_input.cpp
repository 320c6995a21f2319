/*
 * Translates SDL events into queued keys, pointer moves, buttons and touches. The event type picks
 * the path: positions are converted from window units to the game's screen, while keys and buttons
 * are looked up in tables. A key or button without an entry is dropped.
 */
#include "engine/host/device_input.h"

#include <array>
#include <limits>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

/// Keys that follow each other in both enumerations.
struct KeyRun {
    SDL_Keycode Code;
    Key First;
    int Length = 1;
};

// One entry of length 26 covers A to Z, which holds only while `Key` lists its letters, digits and
// function keys in the same unbroken order as SDL. Several codes may lead to one key, as the back
// button and Escape do.
constexpr auto kKeyRuns = std::to_array<KeyRun>({
    {SDLK_a, Key::A, 26},
    {SDLK_0, Key::Digit0, 10},
    {SDLK_F1, Key::F1, 12},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
});

void QueueKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, first, length] : kKeyRuns) {
        // The C key lies 2 after `SDLK_a`, within the run of 26, and so becomes `Key::A` plus 2. A
        // code before the run gives a negative offset and fails the test below.
        const int offset = event.keysym.sym - code;
        // The system repeats a key that is held down; skipping the repeats leaves one press for
        // each time it goes down.
        if (offset >= 0 && offset < length && event.repeat == 0) {
            Input::QueueKey(static_cast<Key>(static_cast<int>(first) + offset),
                            event.state == SDL_PRESSED);
        }
    }
}

void QueueButton(const SDL_MouseButtonEvent& event) {
    for (const auto& [code, button] : {std::pair(SDL_BUTTON_LEFT, PointerButton::Primary),
                                       std::pair(SDL_BUTTON_RIGHT, PointerButton::Secondary),
                                       std::pair(SDL_BUTTON_MIDDLE, PointerButton::Middle)}) {
        if (event.button == code) {
            Input::QueuePointerButton(button, event.state == SDL_PRESSED);
        }
    }
}

void QueueFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, const Vec2& windowSize) {
    // SDL gives a finger's place as a share of the window, so (0.5, 0.5) in a window of 800 by 600
    // is (400, 300). The mask clears the sign bit, which keeps the id from being negative.
    Input::QueueTouch(event.fingerId & std::numeric_limits<std::int64_t>::max(), phase,
                      Screen::FromWindow(Vec2(event.x, event.y) * windowSize, windowSize));
}

}  // namespace

void QueueDeviceInput(const SDL_Event& event, const Vec2& windowSize) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            Input::QueuePointerMove(
                Screen::FromWindow({event.motion.x, event.motion.y}, windowSize));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The move is queued ahead of the button, so that the press or release counts at the
            // place of the click and not at the last reported motion.
            Input::QueuePointerMove(
                Screen::FromWindow({event.button.x, event.button.y}, windowSize));
            QueueButton(event.button);
            break;
        case SDL_FINGERDOWN:
            QueueFinger(event.tfinger, TouchPhase::Began, windowSize);
            break;
        case SDL_FINGERMOTION:
            QueueFinger(event.tfinger, TouchPhase::Moved, windowSize);
            break;
        case SDL_FINGERUP:
            QueueFinger(event.tfinger, TouchPhase::Ended, windowSize);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            QueueKey(event.key);
            break;
        default:
            break;
    }
}

}  // namespace engine
