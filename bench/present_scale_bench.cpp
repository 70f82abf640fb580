// Stretching a frame drawn at the design size (1024 x 768) onto a larger window's pixels, as
// the window does at present without a GPU: nearest and linear, through pixman (cairo), through
// SDL's own stretchers, and the window's own (hosts::FrameStretcher, linear).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "engine/texture.h"
#include "hosts/window_frame.h"

namespace {

// Returns an opaque diagonal gradient that the caller owns. Neighbouring pixels differ little but
// the whole picture varies, so it is not one flat colour.
cairo_surface_t* frame(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.9, 0.6, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.1, 0.4, 0.8);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so dropping this one is fine; destroying
    // the context then releases the last.
    cairo_pattern_destroy(p);
    cairo_destroy(cr);
    // Finishes pending drawing before callers read the pixels directly, as the SDL benchmark does.
    cairo_surface_flush(s);
    return s;
}

// range(0): window width, range(1): window height, range(2): 0 nearest, 1 linear.
void BM_PresentScaleCairo(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    cairo_surface_t* src = frame(1024, 768);
    cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    for (auto _ : state) {
        // A new context for each pass keeps the scale from multiplying up; its creation is part of
        // the measured time.
        cairo_t* cr = cairo_create(dst);
        // 1920 x 1080 gives factors 1.875 and 1.40625, so the picture fills the window without
        // keeping its proportions; 1280 x 960 gives 1.25 both ways.
        cairo_scale(cr, w / 1024.0, h / 768.0);
        cairo_set_source_surface(cr, src, 0, 0);
        // The filter belongs to the pattern made by the call above, so it has to be set after it.
        cairo_pattern_set_filter(cairo_get_source(cr),
                                 state.range(2) ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        // Repeats the edge pixels outwards; otherwise linear sampling would mix transparent black
        // into the border.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        // Overwrites the target instead of blending, which the source's alpha channel would
        // otherwise call for.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(dst);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(dst));
    }
    cairo_surface_destroy(dst);
    cairo_surface_destroy(src);
}

void BM_PresentScaleSdl(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    cairo_surface_t* pic = frame(1024, 768);
    // Wraps cairo's pixels without copying them, using cairo's row stride, so pic must outlive
    // src.
    SDL_Surface* src =
        SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(pic), 1024, 768, 32,
                                           cairo_image_surface_get_stride(pic), SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (auto _ : state) {
        int rc = state.range(2) ? SDL_SoftStretchLinear(src, nullptr, dst, nullptr)
                                : SDL_SoftStretch(src, nullptr, dst, nullptr);
        benchmark::DoNotOptimize(rc);
    }
    SDL_FreeSurface(dst);
    SDL_FreeSurface(src);
    cairo_surface_destroy(pic);
}

void BM_PresentScaleOwn(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto src = std::make_shared<engine::Texture>(frame(1024, 768), "frame");
    auto dst = engine::Texture::createEmpty(w, h, "window");
    // Built once outside the loop, so only the stretching itself is timed.
    hosts::FrameStretcher stretcher(1024, 768, w, h);
    for (auto _ : state) stretcher.stretch(*src, *dst);
}

}  // namespace

BENCHMARK(BM_PresentScaleOwn)
    ->ArgNames({"w", "h"})
    ->Args({1920, 1080})
    ->Args({1280, 960})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentScaleCairo)
    ->ArgNames({"w", "h", "linear"})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({1280, 960, 0})
    ->Args({1280, 960, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentScaleSdl)
    ->ArgNames({"w", "h", "linear"})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({1280, 960, 0})
    ->Args({1280, 960, 1})
    ->Unit(benchmark::kMillisecond);
