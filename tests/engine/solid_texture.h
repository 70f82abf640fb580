// A texture painted all over in one straight (not premultiplied) colour.
#pragma once

#include <cairo.h>

#include <string>

#include "engine/texture.h"

inline engine::TexturePtr solidTexture(int w, int h, engine::Color4B c, const std::string& name = "solid") {
    auto t = engine::Texture::createEmpty(w, h, name);
    cairo_t* cr = cairo_create(t->surface());
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return t;
}
