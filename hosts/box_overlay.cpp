/*
 * Lays out, draws and answers a stack of message boxes, of which only the last is shown and takes
 * input. No geometry is stored: layout() measures the texts anew on each call, and both drawing
 * and hit testing read it, so the buttons seen are the buttons hit. mouseDown() notes the button
 * under the press, and mouseUp() closes the box only if the release lands on the same one. That
 * release and the back key both end in close(), which removes the box before calling its answer.
 */
#include "hosts/box_overlay.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <utility>

namespace hosts {

namespace {

// Sizes in window pixels, as a phone's alert keeps its size whatever the game's scale.
constexpr int kEdge = 16;  // least room between the box and the window's edge
constexpr int kMaxWidth = 440;
constexpr int kPad = 24;
constexpr int kTitleGap = 12, kButtonsGap = 20;
constexpr int kButtonHeight = 40, kButtonMinWidth = 72, kButtonPad = 16, kButtonSpacing = 8;
constexpr int kButtonsInset = 8;
constexpr const char* kTitleFont = "Sans Bold 20px";
constexpr const char* kTextFont = "Sans 16px";
constexpr const char* kButtonFont = "Sans Bold 16px";

// The caller owns the returned layout and must g_object_unref it. A width of 0 or less leaves the
// text unwrapped, broken only at its own line ends.
PangoLayout* makeText(cairo_t* cr, const std::string& text, const char* font, int width) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* fd = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    if (width > 0) {
        pango_layout_set_width(layout, width * PANGO_SCALE);
        // Breaks between words, but inside a word that is too long for a line by itself, so no
        // text runs out of the panel's side.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// Width and height of the text, wrapped at width when width > 0.
std::pair<int, int> measure(const std::string& text, const char* font, int width) {
    // Pango gives even an empty text the height of one line; zero lets layout() leave out a
    // missing title together with its gap.
    if (text.empty()) return {0, 0};
    // Measuring paints nothing, so one pixel is enough; the surface is made once and kept for
    // later calls.
    static cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    PangoLayout* layout = makeText(cr, text, font, width);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    cairo_destroy(cr);
    return {w, h};
}

void showText(cairo_t* cr, const std::string& text, const char* font, const BoxRect& at,
              PangoAlignment align) {
    if (text.empty()) return;
    PangoLayout* layout = makeText(cr, text, font, at.w);
    pango_layout_set_alignment(layout, align);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    // Centred vertically in the rectangle: a 20 pixel high label in a 40 pixel high button starts
    // 10 below its top.
    cairo_move_to(cr, at.x, at.y + (at.h - h) / 2);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

void roundedRect(cairo_t* cr, const BoxRect& r, double radius) {
    const double x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
    // Without a new sub-path, cairo_arc would first draw a line from the current point, which
    // showText() leaves behind. The straight sides come from cairo_arc joining each corner to the
    // one before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - radius, y0 + radius, radius, -G_PI / 2, 0);
    cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, G_PI / 2);
    cairo_arc(cr, x0 + radius, y1 - radius, radius, G_PI / 2, G_PI);
    cairo_arc(cr, x0 + radius, y0 + radius, radius, G_PI, 3 * G_PI / 2);
    cairo_close_path(cr);
}

}  // namespace

void BoxOverlay::setWindowSize(int w, int h) {
    width_ = std::max(w, 1);
    height_ = std::max(h, 1);
}

// The boxes below stay on the stack and show again once this one closes. holding_ is left alone,
// so the release of a press already taken is still kept from the scene.
void BoxOverlay::open(Box box) {
    boxes_.push_back(std::move(box));
    // A press held over the box below must not answer the new one.
    pressed_ = -1;
}

BoxOverlay::Layout BoxOverlay::layout() const {
    Layout l;
    if (boxes_.empty()) return l;
    const Box& b = boxes_.back();
    // At most kMaxWidth, less in a narrow window, but not squeezed below 112 unless the window
    // itself is: a window of 1024 gives 440, 300 gives 268, and 100 gives 100, the margin being
    // given up.
    const int width = std::max(std::min(kMaxWidth, width_ - 2 * kEdge), std::min(width_, 2 * kPad + 64));
    const int inner = width - 2 * kPad;
    const int titleH = measure(b.title, kTitleFont, inner).second;
    const int textH = measure(b.text, kTextFont, inner).second;
    const int height =
        kPad + titleH + (titleH > 0 ? kTitleGap : 0) + textH + kButtonsGap + kButtonHeight + kButtonsInset;
    l.panel = {(width_ - width) / 2, (height_ - height) / 2, width, height};
    l.title = {l.panel.x + kPad, l.panel.y + kPad, inner, titleH};
    l.text = {l.title.x, l.title.y + titleH + (titleH > 0 ? kTitleGap : 0), inner, textH};
    // Right-aligned in their order, the last one at the right edge.
    l.buttons.resize(b.buttons.size());
    int right = l.panel.x + width - kButtonsInset;
    const int top = l.panel.y + height - kButtonsInset - kButtonHeight;
    // Placed from the last button back, as each position depends on the widths to its right. In a
    // 1024 wide window the panel ends at 732, so two 72 wide buttons start at 652 and 572.
    for (std::size_t i = b.buttons.size(); i-- > 0;) {
        const int w = std::max(kButtonMinWidth, measure(b.buttons[i], kButtonFont, 0).first + 2 * kButtonPad);
        l.buttons[i] = {right - w, top, w, kButtonHeight};
        right -= w + kButtonSpacing;
    }
    return l;
}

int BoxOverlay::buttonAt(int x, int y) const {
    const Layout l = layout();
    for (std::size_t i = 0; i < l.buttons.size(); ++i)
        if (l.buttons[i].contains(x, y)) return static_cast<int>(i);
    return -1;
}

// Needs an open box. The answer is moved out first because pop_back destroys the box that holds
// it.
void BoxOverlay::close(int button) {
    Answer answer = std::move(boxes_.back().answer);
    boxes_.pop_back();
    pressed_ = -1;
    // Last: the answer may open another box.
    if (answer) answer(button);
}

bool BoxOverlay::mouseDown(int x, int y) {
    if (boxes_.empty()) return false;
    // Set even when the press misses every button, so that its moves and release stay with the
    // overlay too.
    holding_ = true;
    pressed_ = buttonAt(x, y);
    return true;
}

// Moves with no press held are passed on, even while a box is open.
bool BoxOverlay::mouseMove(int, int) {
    return holding_;
}

bool BoxOverlay::mouseUp(int x, int y) {
    if (!holding_) return false;
    holding_ = false;
    // Copied and cleared before close(), whose answer may call back into the overlay. The box may
    // also have gone since the press, through the back key; the release is then taken but answers
    // nothing.
    const int b = pressed_;
    pressed_ = -1;
    if (b >= 0 && !boxes_.empty() && buttonAt(x, y) == b) close(b);
    return true;
}

bool BoxOverlay::backKey() {
    if (boxes_.empty()) return false;
    close(kDismissed);
    return true;
}

void BoxOverlay::draw(cairo_t* cr) const {
    if (boxes_.empty()) return;
    const Box& b = boxes_.back();
    const Layout l = layout();
    cairo_save(cr);
    // Drops the scene's transform and clip so that the coordinates below are window pixels;
    // cairo_restore brings them back.
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_rectangle(cr, 0, 0, width_, height_);
    cairo_fill(cr);

    roundedRect(cr, l.panel, 6);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);

    cairo_set_source_rgb(cr, 0.13, 0.13, 0.13);
    showText(cr, b.title, kTitleFont, l.title, PANGO_ALIGN_LEFT);
    cairo_set_source_rgb(cr, 0.33, 0.33, 0.33);
    showText(cr, b.text, kTextFont, l.text, PANGO_ALIGN_LEFT);

    for (std::size_t i = 0; i < l.buttons.size(); ++i) {
        // The shade marks where the press began and stays if the pointer slides off, since
        // mouseMove() leaves pressed_ unchanged.
        if (holding_ && pressed_ == static_cast<int>(i)) {
            roundedRect(cr, l.buttons[i], 4);
            cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
            cairo_fill(cr);
        }
        cairo_set_source_rgb(cr, 0.12, 0.44, 0.85);
        showText(cr, b.buttons[i], kButtonFont, l.buttons[i], PANGO_ALIGN_CENTER);
    }
    cairo_restore(cr);
}

}  // namespace hosts
