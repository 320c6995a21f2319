#include "engine/render/gl/context.h"

#include <fmt/core.h>

#include "engine/base/errors.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine::gl {

namespace {

/// The graphics driver keeps what it allocates in its own statics, and is unloaded when its last
/// context goes. Unloaded, those statics vanish, and the leak checker would take everything they
/// held for lost. So a build that checks for leaks keeps every library loaded so far to the end.
void KeepLoadedLibraries() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name) {
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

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
    KeepLoadedLibraries();
}

}  // namespace engine::gl
