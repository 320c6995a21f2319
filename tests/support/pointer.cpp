/*
 * Turns gestures into queued input events and steps the runtime after each, so a gesture has taken
 * effect when its call returns. Positions come from the centre of an object's RectTransform.
 */
#include "support/pointer.h"

#include "engine/base/errors.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace support {

using engine::PointerButton;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vec2;
namespace Input = engine::Input;

Vec2 Pointer::PositionOf(std::string_view name) {
    // Plain names are tried first among the RectTransforms; only then is the name taken as a path,
    // where an inactive object counts as not found.
    for (const auto& rect : SceneObject::FindAll<RectTransform>()) {
        if (rect->GetSceneObject().Name() == name) {
            return PositionOf(rect->GetSceneObject());
        }
    }
    if (const auto object = SceneObject::Find(name); object && object->ActiveInHierarchy()) {
        return PositionOf(*object);
    }
    throw engine::ArgumentError("No active object is called " + std::string(name));
}

Vec2 Pointer::PositionOf(const SceneObject& object) {
    return Vec2(object.GetComponent<RectTransform>()->WorldCenter());
}

void Pointer::Press(const Vec2& position) {
    // The move is queued ahead of the button, so the press lands at the new position within the
    // same frame.
    Input::QueuePointerMove(position);
    Input::QueuePointerButton(PointerButton::Primary, true);
    runtime_.Step();
}

void Pointer::Drag(const Vec2& offset, int frames) {
    const Vec2 start = Input::PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the start and not from the last step, so rounding does not build up: an
        // offset of 10 over 4 frames gives 2.5, 5, 7.5 and 10.
        Input::QueuePointerMove(start +
                                offset * static_cast<float>(frame) / static_cast<float>(frames));
        runtime_.Step();
    }
}

void Pointer::Release() {
    Input::QueuePointerButton(PointerButton::Primary, false);
    runtime_.Step();
}

void Pointer::Tap(const Vec2& position) {
    Press(position);
    Release();
}

}  // namespace support
