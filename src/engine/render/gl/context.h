#pragma once

#include <memory>
#include <string>

#include <SDL.h>

namespace engine::gl {

/// One of SDL's subsystems, for as long as this lasts.
class Subsystem {
public:
    struct Hint {
        const char* Name;
        const char* Value;
    };

    /// The hints hold only while it starts.
    explicit Subsystem(Uint32 flag, std::initializer_list<Hint> hints = {});
    ~Subsystem();
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool IsRunning() const { return isRunning_; }

private:
    Uint32 flag_;
    bool isRunning_;
};

/// An SDL window, hidden at first, with an OpenGL ES 3 context.
class Context {
public:
    /// The video subsystem must outlast it. Throws `Error`.
    explicit Context(const std::string& title, int width, int height, Uint32 windowFlags);

    SDL_Window* Window() const { return window_.get(); }

    void MakeCurrent() const { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace engine::gl
