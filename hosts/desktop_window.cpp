#include "hosts/desktop_window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/texture.h"

namespace hosts {

namespace {

constexpr double kFrame = 1.0 / 60;
// After a stall (a message box, a slow frame) the clock catches up by at most this many frames.
constexpr int kMaxCatchUp = 4;

class Window {
  public:
    ~Window() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool open(const WindowOptions& o) {
        window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   o.host.width, o.host.height, SDL_WINDOW_RESIZABLE);
        if (!window_) return fail("cannot open the window");
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return fail("cannot create a renderer");
        return resize();
    }

    // Follows the window's pixel size: new frame picture, new streaming texture.
    bool resize() {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        w = std::max(w, 1);
        h = std::max(h, 1);
        if (frame_ && w == width_ && h == height_) return true;
        width_ = w;
        height_ = h;
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture_) return fail("cannot create the window texture");
        frame_ = engine::Texture::createEmpty(w, h, "window");
        engine::director().setWindowSize(engine::Size(float(w), float(h)));
        return true;
    }

    void draw() {
        auto& d = engine::director();
        {
            engine::Canvas canvas(frame_, engine::Canvas::designToSurface(d.designSize(), width_, height_));
            canvas.clear(engine::Color4F{0, 0, 0, 1});
            d.render(canvas);
        }
        frame_->touch();
        // Cairo's premultiplied ARGB32 words are SDL's ARGB8888.
        cairo_surface_t* s = frame_->surface();
        cairo_surface_flush(s);
        SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(s),
                          cairo_image_surface_get_stride(s));
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    SDL_Window* sdl() const { return window_; }
    const engine::TexturePtr& frame() const { return frame_; }

  private:
    bool fail(const char* what) {
        std::fprintf(stderr, "abc-game: %s: %s\n", what, SDL_GetError());
        return false;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    engine::TexturePtr frame_;
    int width_ = 0, height_ = 0;
};

struct SdlSession {
    bool ok;
    SdlSession() : ok(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
    ~SdlSession() {
        engine::audio().setBackend(nullptr);
        engine::services().host.reset();
        engine::services().messageBox.reset();
        SDL_Quit();
    }
};

}  // namespace

int runWindow(const WindowOptions& o, AppFactory factory) {
    engine::Log::instance().setEcho(true);
    try {
        prepareEngine(o.host);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "abc-game: %s\n", e.what());
        return 2;
    }

    SdlSession sdl;
    if (!sdl.ok) {
        std::fprintf(stderr, "abc-game: cannot start SDL: %s\n", SDL_GetError());
        return 2;
    }
    Window window;
    if (!window.open(o)) return 2;

    auto host = std::make_shared<DesktopHost>();
    host->setWindow(window.sdl());
    auto box = std::make_shared<DesktopMessageBox>();
    box->setWindow(window.sdl());
    auto& sv = engine::services();
    sv.host = host;
    sv.messageBox = box;
    sv.analytics = std::make_shared<DesktopAnalytics>();
    engine::audio().setBackend(engine::makeSdlMixerBackend());

    std::unique_ptr<engine::Application> app;
    auto& d = engine::director();
    try {
        // The host's first renderer call: the window's pixel size is what start-up sees.
        app = factory ? factory() : engine::createApplication();
        if (!app || !app->applicationDidFinishLaunching()) {
            std::fprintf(stderr, "abc-game: start-up failed\n");
            return 1;
        }

        const Uint64 freq = SDL_GetPerformanceFrequency();
        Uint64 last = SDL_GetPerformanceCounter();
        double pending = kFrame;  // the first frame runs at once
        long stepped = 0;
        bool running = true, mouseDown = false, background = false;
        while (running) {
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
                switch (ev.type) {
                    case SDL_QUIT:
                        running = false;
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        if (ev.button.button == SDL_BUTTON_LEFT && !mouseDown) {
                            mouseDown = true;
                            d.dispatchTouch(engine::TouchPhase::Began, 0,
                                            engine::Vec2(float(ev.button.x), float(ev.button.y)));
                        }
                        break;
                    case SDL_MOUSEMOTION:
                        if (mouseDown)
                            d.dispatchTouch(engine::TouchPhase::Moved, 0,
                                            engine::Vec2(float(ev.motion.x), float(ev.motion.y)));
                        break;
                    case SDL_MOUSEBUTTONUP:
                        if (ev.button.button == SDL_BUTTON_LEFT && mouseDown) {
                            mouseDown = false;
                            d.dispatchTouch(engine::TouchPhase::Ended, 0,
                                            engine::Vec2(float(ev.button.x), float(ev.button.y)));
                        }
                        break;
                    case SDL_KEYDOWN:
                        if (!ev.key.repeat &&
                            (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK))
                            d.dispatchBackKey();
                        break;
                    case SDL_WINDOWEVENT:
                        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                            if (!window.resize()) return 2;
                        } else if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED && !background) {
                            background = true;
                            app->applicationDidEnterBackground();
                        } else if (ev.window.event == SDL_WINDOWEVENT_RESTORED && background) {
                            background = false;
                            app->applicationWillEnterForeground();
                        }
                        break;
                    default:
                        break;
                }
            }
            if (!running) break;

            // One step per 1/60 s of wall time.
            Uint64 now = SDL_GetPerformanceCounter();
            pending = std::min(pending + double(now - last) / double(freq), kMaxCatchUp * kFrame);
            last = now;
            int steps = 0;
            while (pending >= kFrame && (o.frames <= 0 || stepped < o.frames)) {
                d.step(kFrame);
                pending -= kFrame;
                ++stepped;
                ++steps;
            }
            if (steps > 0) window.draw();
            if (o.frames > 0 && stepped >= o.frames) {
                if (!o.shot.empty() && !window.frame()->savePng(o.shot)) {
                    std::fprintf(stderr, "abc-game: cannot write %s\n", o.shot.c_str());
                    return 1;
                }
                break;
            }
            if (steps == 0) SDL_Delay(1);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "abc-game: the game failed: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace hosts
