#include "hosts/desktop_window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "hosts/box_overlay.h"
#include "hosts/sdl_mixer_backend.h"
#include "hosts/window_frame.h"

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
        shown_.reset();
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

    // Follows the window's pixel size: a new frame (and streaming texture) when its size changes.
    bool resize() {
        int w = 0, h = 0;
        if (renderer_) {
            SDL_GetWindowSize(window_, &w, &h);
        } else {
            // The old surface goes with a resize; the pictures may point into it.
            shown_.reset();
            frame_.reset();
            surface_ = SDL_GetWindowSurface(window_);
            if (!surface_) return fail("cannot get the window surface");
            w = surface_->w, h = surface_->h;
        }
        windowW_ = std::max(w, 1);
        windowH_ = std::max(h, 1);
        const FrameSize size = frameSizeFor(windowW_, windowH_, engine::director().designSize());
        const bool sameFrame = frame_ && size == frameSize_;
        frameSize_ = size;
        if (renderer_) {
            if (!sameFrame) {
                if (texture_) SDL_DestroyTexture(texture_);
                texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             size.width, size.height);
                if (!texture_) return fail("cannot create the window texture");
                // The renderer stretches the frame to the window.
                SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
                frame_ = engine::Texture::createEmpty(size.width, size.height, "window");
            }
        } else {
            // Cairo's premultiplied ARGB32 words are SDL's 32-bit XRGB/ARGB: use the surface's
            // pixels in place when it has that layout, else a picture converted at present.
            const Uint32 f = surface_->format->format;
            direct_ = (f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888) &&
                      !SDL_MUSTLOCK(surface_) && surface_->pitch % 4 == 0 && surface_->w > 0 &&
                      surface_->h > 0;
            if (direct_) {
                cairo_surface_t* s = cairo_image_surface_create_for_data(
                    static_cast<unsigned char*>(surface_->pixels), CAIRO_FORMAT_ARGB32, windowW_, windowH_,
                    surface_->pitch);
                direct_ = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
                if (direct_)
                    shown_ = std::make_shared<engine::Texture>(s, "window");
                else
                    cairo_surface_destroy(s);
            }
            if (!direct_) shown_ = engine::Texture::createEmpty(windowW_, windowH_, "window");
            // A window no larger than the frame is drawn into directly.
            const bool stretched = size.width != windowW_ || size.height != windowH_;
            frame_ = stretched ? engine::Texture::createEmpty(size.width, size.height, "frame") : shown_;
            stretcher_ = stretched
                             ? std::make_unique<FrameStretcher>(size.width, size.height, windowW_, windowH_)
                             : nullptr;
        }
        engine::director().setWindowSize(engine::Size(float(windowW_), float(windowH_)));
        return true;
    }

    // Draws the frame again where it changed (the frame keeps the rest) and presents that. The
    // message boxes are laid out in frame pixels and stretched with the scene.
    void draw(const engine::FrameDamage& damage, const BoxOverlay& overlay) {
        auto& d = engine::director();
        std::vector<PixelBox> boxes;  // none: the whole frame
        if (!damage.whole) boxes = mergeDamage(damage.boxes, frameSize_.width, frameSize_.height);
        {
            engine::Canvas canvas(
                frame_, engine::Canvas::designToSurface(d.designSize(), frameSize_.width, frameSize_.height));
            if (!boxes.empty()) {
                std::vector<engine::Rect> clip;
                for (const PixelBox& b : boxes)
                    clip.emplace_back(float(b.x0), float(b.y0), float(b.x1 - b.x0), float(b.y1 - b.y0));
                canvas.setClip(clip);
            }
            canvas.clear(engine::Color4F{0, 0, 0, 1});
            d.render(canvas);
            if (overlay.isOpen()) overlay.draw(canvas.cairo());
        }
        frame_->touch();
        present(boxes);
    }

    // The window's picture at its own size (the frame stretched as the present shows it).
    engine::TexturePtr picture() const {
        if (shown_) return shown_;
        if (frameSize_.width == windowW_ && frameSize_.height == windowH_) return frame_;
        auto shown = engine::Texture::createEmpty(windowW_, windowH_, "window");
        stretchFrame(*frame_, *shown);
        return shown;
    }

    SDL_Window* sdl() const { return window_; }
    FrameSize frameSize() const { return frameSize_; }
    // A window pixel as a pixel of the frame (the boxes' space).
    std::pair<int, int> toFrame(int x, int y) const {
        return {int(std::floor(double(x) * frameSize_.width / windowW_)),
                int(std::floor(double(y) * frameSize_.height / windowH_))};
    }

  private:
    // Presents the frame's boxes (none: all of it).
    void present(const std::vector<PixelBox>& boxes) {
        cairo_surface_t* s = frame_->surface();
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        if (renderer_) {
            if (boxes.empty()) SDL_UpdateTexture(texture_, nullptr, data, stride);
            for (const PixelBox& b : boxes) {
                SDL_Rect r{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
                SDL_UpdateTexture(texture_, &r, data + std::ptrdiff_t(b.y0) * stride + b.x0 * 4, stride);
            }
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
            SDL_RenderPresent(renderer_);
            return;
        }
        // The window pixels the boxes reach.
        std::vector<PixelBox> shown;
        for (const PixelBox& b : boxes)
            shown.push_back(shown_ == frame_
                                ? b
                                : stretchedBox(b, frameSize_.width, frameSize_.height, windowW_, windowH_));
        if (shown_ != frame_) {
            if (boxes.empty()) stretcher_->stretch(*frame_, *shown_);
            for (const PixelBox& b : shown) stretcher_->stretch(*frame_, *shown_, &b);
        }
        if (!direct_) {
            if (surface_->w < windowW_ || surface_->h < windowH_) return;  // a window of no size
            cairo_surface_t* w = shown_->surface();
            const unsigned char* from = cairo_image_surface_get_data(w);
            const int pitch = cairo_image_surface_get_stride(w);
            const int bpp = surface_->format->BytesPerPixel;
            if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
            auto convert = [&](const PixelBox& b) {
                SDL_ConvertPixels(b.x1 - b.x0, b.y1 - b.y0, SDL_PIXELFORMAT_ARGB8888,
                                  from + std::ptrdiff_t(b.y0) * pitch + b.x0 * 4, pitch,
                                  surface_->format->format,
                                  static_cast<unsigned char*>(surface_->pixels) +
                                      std::ptrdiff_t(b.y0) * surface_->pitch + b.x0 * bpp,
                                  surface_->pitch);
            };
            if (boxes.empty()) convert(PixelBox{0, 0, windowW_, windowH_});
            for (const PixelBox& b : shown) convert(b);
            if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
        }
        if (boxes.empty()) {
            SDL_UpdateWindowSurface(window_);
            return;
        }
        std::vector<SDL_Rect> rects;
        for (const PixelBox& b : shown) rects.push_back(SDL_Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
    }

    bool fail(const char* what) {
        std::fprintf(stderr, "abc-game: %s: %s\n", what, SDL_GetError());
        return false;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's own, when there is no renderer
    bool direct_ = false;             // shown_ is surface_'s pixels
    // The scene is drawn into frame_; without a renderer, shown_ holds the window's picture
    // (frame_ itself when the two sizes agree).
    engine::TexturePtr frame_, shown_;
    std::unique_ptr<FrameStretcher> stretcher_;  // frame_ onto shown_
    FrameSize frameSize_;
    int windowW_ = 0, windowH_ = 0;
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
    boxes->setWindowSize(window.frameSize().width, window.frameSize().height);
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
        long stepped = 0, drawn = 0;
        bool running = true, mouseDown = false, background = false, boxesShown = false;
        bool still = false;  // the last frame stepped drew nothing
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
        long clicksSentAt = -1, resizedAt = -1;
        auto clickDue = [&](long frame) {
            return std::any_of(o.clicks.begin(), o.clicks.end(),
                               [&](const auto& c) { return c.frame == frame || c.frame + 1 == frame; }) ||
                   std::find(o.backKeys.begin(), o.backKeys.end(), frame) != o.backKeys.end() ||
                   std::any_of(o.resizes.begin(), o.resizes.end(),
                               [&](const auto& r) { return r.frame == frame; });
        };
        while (running) {
            if (clicksSentAt != stepped) {
                clicksSentAt = stepped;
                sendClicks();
            }
            for (const auto& r : o.resizes)
                if (r.frame == stepped && resizedAt != stepped) {
                    resizedAt = stepped;
                    SDL_SetWindowSize(window.sdl(), r.width, r.height);
                }
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
                // Input answers on the next frame, not on the next other one.
                still = false;
                switch (ev.type) {
                    case SDL_QUIT:
                        running = false;
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        if (ev.button.button == SDL_BUTTON_LEFT && !mouseDown) {
                            mouseDown = true;
                            const auto [fx, fy] = window.toFrame(ev.button.x, ev.button.y);
                            if (!boxes->mouseDown(fx, fy))
                                d.dispatchTouch(engine::TouchPhase::Began, 0,
                                                engine::Vec2(float(ev.button.x), float(ev.button.y)));
                        }
                        break;
                    case SDL_MOUSEMOTION:
                        if (mouseDown && !boxes->mouseMove(window.toFrame(ev.motion.x, ev.motion.y).first,
                                                           window.toFrame(ev.motion.x, ev.motion.y).second))
                            d.dispatchTouch(engine::TouchPhase::Moved, 0,
                                            engine::Vec2(float(ev.motion.x), float(ev.motion.y)));
                        break;
                    case SDL_MOUSEBUTTONUP:
                        if (ev.button.button == SDL_BUTTON_LEFT && mouseDown) {
                            mouseDown = false;
                            const auto [fx, fy] = window.toFrame(ev.button.x, ev.button.y);
                            if (!boxes->mouseUp(fx, fy))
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
                            boxes->setWindowSize(window.frameSize().width, window.frameSize().height);
                            d.redraw();
                        } else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) {
                            d.redraw();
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
                // A click or resize due now happens before the next step, even when catching up.
                if (clickDue(stepped)) break;
            }
            // Only a frame that differs from the one on screen is drawn and presented.
            if (steps > 0) {
                // The boxes are not scene nodes: while one is open, and once when the last goes,
                // the whole frame is drawn again.
                if (boxes->isOpen() || boxesShown) d.redraw();
                boxesShown = boxes->isOpen();
                const engine::FrameDamage damage =
                    d.frameDamage(window.frameSize().width, window.frameSize().height);
                still = damage.empty();
                if (!still) {
                    window.draw(damage, *boxes);
                    ++drawn;
                }
            }
            if (o.frames > 0 && stepped >= o.frames) {
                engine::Log::instance().write(
                    "window", engine::format("window: drew %ld of %ld frames", drawn, stepped));
                if (!o.shot.empty() && !window.picture()->savePng(o.shot)) {
                    std::fprintf(stderr, "abc-game: cannot write %s\n", o.shot.c_str());
                    return 1;
                }
                break;
            }
            // Sleep until the next step is due, rounded up: a wake-up just before it would only
            // poll and sleep again, and on a still screen the wake-ups are most of the cost, so
            // there the loop wakes every other frame and steps both. An event ends the wait at
            // once, so input is not held back.
            double due = kFrame - pending - double(SDL_GetPerformanceCounter() - last) / double(freq);
            if (still && pending < kFrame) due += kFrame;
            if (due > 0) SDL_WaitEventTimeout(nullptr, int(std::ceil(due * 1000)));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "abc-game: the game failed: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace hosts
