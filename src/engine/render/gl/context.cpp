#include "engine/render/gl/context.h"

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace engine::gl {

Subsystem::Subsystem(Uint32 flag, std::initializer_list<Hint> hints) : flag_(flag) {
    for (const auto& [name, value] : hints) {
        SDL_SetHintWithPriority(name, value, SDL_HINT_OVERRIDE);
    }
    isRunning_ = SDL_InitSubSystem(flag) == 0;
    for (const Hint& hint : hints) {
        SDL_ResetHint(hint.Name);
    }
}

Subsystem::~Subsystem() {
    if (isRunning_) {
        SDL_QuitSubSystem(flag_);
    }
}

Context::Context(const std::string& title, int width, int height, Uint32 windowFlags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height,
                                   windowFlags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    context_.reset(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr);
    if (!context_) {
        throw Error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
    }
}

}  // namespace engine::gl
