// Reading back what the tracing painted into a stroke texture.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "engine/render_texture.h"
#include "engine/texture.h"

namespace paintcheck {

// Box of the pixels with any alpha, in design units (y up); empty when nothing is painted.
inline engine::Rect paintedBox(const engine::RenderTexture* rt) {
    cairo_surface_t* s = rt->texture()->surface();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    return engine::Rect(float(x0), float(h - 1 - y1), float(x1 - x0 + 1), float(y1 - y0 + 1));
}

// Alpha of the texture at a design point.
inline int alphaAt(const engine::RenderTexture* rt, engine::Vec2 p) {
    const auto& tex = rt->texture();
    int x = static_cast<int>(p.x), y = tex->height() - 1 - static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= tex->width() || y >= tex->height()) return 0;
    cairo_surface_flush(tex->surface());
    return tex->pixel(x, y).a;
}

}  // namespace paintcheck
