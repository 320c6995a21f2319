#pragma once

#include "engine/ui/graphic.h"

namespace Korvane::Pellora::Misc {

/// Catches the pointer within its rectangle, and draws nothing.
class UnVisibleGraphic : public engine::Graphic {};

}  // namespace Korvane::Pellora::Misc
