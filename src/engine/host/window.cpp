/*
 * Opens the game's window and runs the main loop: handle events, run the steps that are due, draw
 * one picture, then sleep until the next step. Events are queued before the steps, so a step sees
 * the latest input. While the window is minimized the runtime is paused and the loop only waits
 * for events. It ends on a request to quit or when `BeforeStep` refuses a step.
 */
#include "engine/host/window.h"

#include <string_view>
#include <thread>

#include "engine/assets/application.h"
#include "engine/assets/scenes.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/errors.h"
#include "engine/host/device_input.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/vibrator.h"
#include "engine/input/input.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr int kPausedPollMilliseconds = 100;

bool HasDisplay(const gl::Subsystem& video) {
    if (!video.IsRunning()) {
        return false;
    }
    // With no display SDL falls back on a driver that shows nothing, which will do only on request.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (requested && driver == requested) || (driver != "offscreen" && driver != "dummy");
}

gl::Context OpenWindow(const std::string& title, const gl::Subsystem& video) {
    if (!HasDisplay(video)) {
        throw Error("There is no display to open a window on.");
    }
    // The window takes at most half the game's screen size, and less on a small display: a usable
    // height of 1000 leaves room for 920. If the display cannot be measured, the half size stands.
    Vec2 room = Screen::kSize * 0.5f;
    if (SDL_Rect display{}; SDL_GetDisplayUsableBounds(0, &display) == 0) {
        room = glm::min(room, Vec2(display.w, display.h) * kShareOfDisplay);
    }
    const glm::ivec2 size(Screen::Letterbox(room).Size());
    return gl::Context(title, size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

struct Window::State {
    explicit State(const std::string& title) : Context(OpenWindow(title, Video)) {}
    // This runs before the members are destroyed, so the window's context is the current one while
    // the painter goes.
    ~State() { Context.MakeCurrent(); }

    /// Returns false when it is time to quit.
    bool HandleEvents(Runtime& runtime) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            // SDL reports SIGINT and SIGTERM as it does the closing of the window.
            if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
                return false;
            }
            if (event.type == SDL_WINDOWEVENT) {
                HandleWindowEvent(event.window.event, runtime);
            }
            // The size is read afresh for each event, as the window may be resized while the queue
            // is being emptied.
            glm::ivec2 size;
            SDL_GetWindowSize(Context.Window(), &size.x, &size.y);
            QueueDeviceInput(event, size);
        }
        return true;
    }

    void HandleWindowEvent(Uint8 event, Runtime& runtime) {
        if (event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // A key let go while another window has the focus may not be reported here, and would
            // otherwise seem held.
            Input::QueueReleaseAll();
        } else if (event == SDL_WINDOWEVENT_MINIMIZED || event == SDL_WINDOWEVENT_RESTORED ||
                   event == SDL_WINDOWEVENT_MAXIMIZED) {
            IsMinimized = event == SDL_WINDOWEVENT_MINIMIZED;
            runtime.SetPaused(IsMinimized);
        }
    }

    void Present(GizmoPass gizmos) {
        Context.MakeCurrent();
        glm::ivec2 size;
        // This size is in pixels, unlike the window units that input uses, and on a dense display
        // it is the larger.
        SDL_GL_GetDrawableSize(Context.Window(), &size.x, &size.y);
        Painter.Draw(0, size.x, size.y, gizmos);
        SDL_GL_SwapWindow(Context.Window());
    }

    // The order of these members matters: video must run before the context opens, and the context
    // must outlive the painter. Members are built from the top down and destroyed in reverse.
    gl::Subsystem Video{SDL_INIT_VIDEO};
    gl::Context Context;
    gl::FramePainter Painter;
    Vibrator Vibration;
    bool IsMinimized = false;
};

Window::Window(const std::string& title) : state_(std::make_unique<State>(title)) {
    // `Input` itself makes a finger the pointer, and the mouse a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    // A swap may now wait for the display. At 30 Hz the pacer makes up for that with two steps for
    // each picture.
    SDL_GL_SetSwapInterval(1);
    state_->Painter.WarmUp();
}

Window::~Window() = default;

void Window::Run(Runtime& runtime, const WindowOptions& options) {
    Application::Current().UrlOpener = [](const std::string& url) {
        return SDL_OpenURL(url.c_str()) == 0;
    };
    const Subscription pulses =
        Haptics::Pulsed().Subscribe([this](Impact impact) { state_->Vibration.Pulse(impact); });
    AudioMixer::Current().Open();
    SDL_ShowWindow(state_->Context.Window());

    FramePacer pacer(FramePacer::Clock::now());
    while (state_->HandleEvents(runtime)) {
        if (state_->IsMinimized) {
            // Passing null leaves the event in the queue, for `HandleEvents` to take on the next
            // round.
            SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
            // Starting the pacer afresh drops the time spent minimized, which would otherwise come
            // due as a burst of steps.
            pacer = FramePacer(FramePacer::Clock::now());
            continue;
        }
        // Waking 40 ms after a step was due gives 3 steps: two whole steps of 16.7 ms fit into the
        // delay, plus the one that was due.
        for (int steps = pacer.TakeSteps(FramePacer::Clock::now()); steps > 0; --steps) {
            if (options.BeforeStep && !options.BeforeStep()) {
                return;
            }
            runtime.Step();
        }
        // While scenes are changing nothing is drawn, and the last picture stays up.
        if (!Scenes::IsChanging()) {
            state_->Present(options.Gizmos);
        }
        std::this_thread::sleep_until(pacer.NextStep());
    }
}

}  // namespace engine
