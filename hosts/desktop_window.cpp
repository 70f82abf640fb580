#include "hosts/desktop_window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "hosts/box_overlay.h"
#include "hosts/sdl_mixer_backend.h"

namespace hosts {

namespace {

constexpr double kFrame = 1.0 / 60;
// After a stall (a slow frame, a dragged window) the clock catches up by at most this many frames.
constexpr int kMaxCatchUp = 4;

// Whether SDL's accelerated renderer runs on a real GPU: an OpenGL context made on a hidden
// window names its rasteriser. Software GL (a virtual machine, a remote desktop, Xvfb) redraws
// every frame on the CPU, which costs far more than presenting our own pixels.
bool hardwareRenderer(std::string& why) {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!probe) {
        why = std::string("no OpenGL window: ") + SDL_GetError();
        return false;
    }
    bool hardware = false;
    if (SDL_GLContext ctx = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
        std::string rasteriser = name ? reinterpret_cast<const char*>(name) : "";
        hardware = !rasteriser.empty();
        for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"})
            if (rasteriser.find(soft) != std::string::npos) hardware = false;
        why = rasteriser.empty() ? "OpenGL names no renderer" : "OpenGL renderer " + rasteriser;
        SDL_GL_DeleteContext(ctx);
    } else {
        why = std::string("no OpenGL context: ") + SDL_GetError();
    }
    SDL_DestroyWindow(probe);
    return hardware;
}

class Window {
  public:
    ~Window() {
        frame_.reset();
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    // Picks how frames reach the screen, once, and says so in the log.
    bool open(const WindowOptions& o) {
        std::string why;
        const bool gpu = hardwareRenderer(why);
        window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   o.host.width, o.host.height, SDL_WINDOW_RESIZABLE);
        if (!window_) return fail("cannot open the window");
        if (gpu) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        // Otherwise SDL would back the window surface by that same software GL.
        if (!renderer_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_RendererInfo info{};
        if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
            why = std::string(info.name) + ", " + why;
        engine::Log::instance().write(
            "window", renderer_ ? "window: presents through a streaming texture (" + why + ")"
                                : "window: presents through the window surface (" + why + ")");
        return resize();
    }

    // Follows the window's pixel size: a new frame picture (and streaming texture).
    bool resize() {
        if (renderer_) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            w = std::max(w, 1);
            h = std::max(h, 1);
            if (frame_ && w == width_ && h == height_) return true;
            width_ = w;
            height_ = h;
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (!texture_) return fail("cannot create the window texture");
            frame_ = engine::Texture::createEmpty(w, h, "window");
        } else {
            // The old surface goes with a resize; the frame may point into it.
            frame_.reset();
            surface_ = SDL_GetWindowSurface(window_);
            if (!surface_) return fail("cannot get the window surface");
            width_ = std::max(surface_->w, 1);
            height_ = std::max(surface_->h, 1);
            // Cairo's premultiplied ARGB32 words are SDL's 32-bit XRGB/ARGB: draw straight into
            // the surface when it has that layout, else into a picture converted at present.
            const Uint32 f = surface_->format->format;
            direct_ = (f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888) &&
                      !SDL_MUSTLOCK(surface_) && surface_->pitch % 4 == 0 && surface_->w > 0 &&
                      surface_->h > 0;
            if (direct_) {
                cairo_surface_t* s = cairo_image_surface_create_for_data(
                    static_cast<unsigned char*>(surface_->pixels), CAIRO_FORMAT_ARGB32, width_, height_,
                    surface_->pitch);
                direct_ = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
                if (direct_)
                    frame_ = std::make_shared<engine::Texture>(s, "window");
                else
                    cairo_surface_destroy(s);
            }
            if (!direct_) frame_ = engine::Texture::createEmpty(width_, height_, "window");
        }
        engine::director().setWindowSize(engine::Size(float(width_), float(height_)));
        return true;
    }

    void draw(const BoxOverlay& boxes) {
        auto& d = engine::director();
        {
            engine::Canvas canvas(frame_, engine::Canvas::designToSurface(d.designSize(), width_, height_));
            canvas.clear(engine::Color4F{0, 0, 0, 1});
            d.render(canvas);
            boxes.draw(canvas.cairo());
        }
        frame_->touch();
        cairo_surface_t* s = frame_->surface();
        cairo_surface_flush(s);
        if (renderer_) {
            SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(s),
                              cairo_image_surface_get_stride(s));
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
            SDL_RenderPresent(renderer_);
            return;
        }
        if (!direct_) {
            if (surface_->w < width_ || surface_->h < height_) return;  // a window of no size
            if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
            SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(s),
                              cairo_image_surface_get_stride(s), surface_->format->format, surface_->pixels,
                              surface_->pitch);
            if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
        }
        SDL_UpdateWindowSurface(window_);
    }

    SDL_Window* sdl() const { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const engine::TexturePtr& frame() const { return frame_; }

  private:
    bool fail(const char* what) {
        std::fprintf(stderr, "abc-game: %s: %s\n", what, SDL_GetError());
        return false;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's own, when there is no renderer
    bool direct_ = false;             // the frame is drawn into surface_'s pixels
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

    // Boxes over the scene instead of SDL's, which would stop the frame loop while open.
    auto boxes = std::make_shared<BoxOverlay>();
    boxes->setWindowSize(window.width(), window.height());
    auto host = std::make_shared<DesktopHost>();
    host->setBoxes(boxes);
    auto box = std::make_shared<DesktopMessageBox>();
    box->setBoxes(boxes);
    auto& sv = engine::services();
    sv.host = host;
    sv.messageBox = box;
    sv.analytics = std::make_shared<DesktopAnalytics>();
    engine::audio().setBackend(makeSdlMixerBackend());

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
        // Each click goes in once its frame comes: a press, then a release a frame later.
        auto sendClicks = [&] {
            for (const auto& c : o.clicks) {
                if (c.frame != stepped && c.frame + 1 != stepped) continue;
                SDL_Event ev{};
                const bool press = c.frame == stepped;
                ev.type = press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                ev.button.windowID = SDL_GetWindowID(window.sdl());
                ev.button.button = SDL_BUTTON_LEFT;
                ev.button.state = press ? SDL_PRESSED : SDL_RELEASED;
                ev.button.clicks = 1;
                ev.button.x = c.x;
                ev.button.y = c.y;
                SDL_PushEvent(&ev);
            }
            for (long frame : o.backKeys) {
                if (frame != stepped) continue;
                SDL_Event ev{};
                ev.type = SDL_KEYDOWN;
                ev.key.windowID = SDL_GetWindowID(window.sdl());
                ev.key.state = SDL_PRESSED;
                ev.key.keysym.sym = SDLK_ESCAPE;
                SDL_PushEvent(&ev);
            }
        };
        long clicksSentAt = -1;
        while (running) {
            if (clicksSentAt != stepped) {
                clicksSentAt = stepped;
                sendClicks();
            }
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
                switch (ev.type) {
                    case SDL_QUIT:
                        running = false;
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        if (ev.button.button == SDL_BUTTON_LEFT && !mouseDown) {
                            mouseDown = true;
                            if (!boxes->mouseDown(ev.button.x, ev.button.y))
                                d.dispatchTouch(engine::TouchPhase::Began, 0,
                                                engine::Vec2(float(ev.button.x), float(ev.button.y)));
                        }
                        break;
                    case SDL_MOUSEMOTION:
                        if (mouseDown && !boxes->mouseMove(ev.motion.x, ev.motion.y))
                            d.dispatchTouch(engine::TouchPhase::Moved, 0,
                                            engine::Vec2(float(ev.motion.x), float(ev.motion.y)));
                        break;
                    case SDL_MOUSEBUTTONUP:
                        if (ev.button.button == SDL_BUTTON_LEFT && mouseDown) {
                            mouseDown = false;
                            if (!boxes->mouseUp(ev.button.x, ev.button.y))
                                d.dispatchTouch(engine::TouchPhase::Ended, 0,
                                                engine::Vec2(float(ev.button.x), float(ev.button.y)));
                        }
                        break;
                    case SDL_KEYDOWN:
                        if (!ev.key.repeat &&
                            (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) &&
                            !boxes->backKey())
                            d.dispatchBackKey();
                        break;
                    case SDL_WINDOWEVENT:
                        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                            if (!window.resize()) return 2;
                            boxes->setWindowSize(window.width(), window.height());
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
            // Scripted input goes in between frames: one step a pass, so that none is skipped.
            const bool scripted = !o.clicks.empty() || !o.backKeys.empty();
            while (pending >= kFrame && (o.frames <= 0 || stepped < o.frames) && !(scripted && steps > 0)) {
                d.step(kFrame);
                pending -= kFrame;
                ++stepped;
                ++steps;
            }
            if (steps > 0) window.draw(*boxes);
            if (o.frames > 0 && stepped >= o.frames) {
                if (!o.shot.empty() && !window.frame()->savePng(o.shot)) {
                    std::fprintf(stderr, "abc-game: cannot write %s\n", o.shot.c_str());
                    return 1;
                }
                break;
            }
            // Sleep until the next step is due: waking every millisecond costs CPU for nothing.
            if (steps == 0) SDL_Delay(std::max<Uint32>(1, Uint32((kFrame - pending) * 1000)));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "abc-game: the game failed: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace hosts
