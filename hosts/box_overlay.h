// The window's message boxes, drawn by the host over the scene. As a phone's alert, an open box
// takes the clicks and the back key while the game goes on underneath; the newest box is on top.
#pragma once

#include <functional>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace hosts {

struct BoxRect {
    int x = 0, y = 0, w = 0, h = 0;  // window pixels, y down
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

class BoxOverlay {
  public:
    // The pressed button's index, or kDismissed when the back key closed the box.
    using Answer = std::function<void(int button)>;
    static constexpr int kDismissed = -1;

    struct Box {
        std::string title, text;
        std::vector<std::string> buttons;  // left to right
        Answer answer;
    };
    struct Layout {
        BoxRect panel, title, text;
        std::vector<BoxRect> buttons;
    };

    void setWindowSize(int w, int h);
    void open(Box box);
    bool isOpen() const { return !boxes_.empty(); }
    // The boxes from the oldest to the newest (the one shown).
    const std::vector<Box>& boxes() const { return boxes_; }
    // Where the shown box's parts are in the window.
    Layout layout() const;

    // The mouse, in window pixels. A press made while a box is open belongs to the box (the
    // scene never sees it, nor its moves and release); one made before stays the scene's. A
    // release on the button the press began on closes the box and answers. True: the box took it.
    bool mouseDown(int x, int y);
    bool mouseMove(int x, int y);
    bool mouseUp(int x, int y);
    // The back key closes the shown box as dismissed; true when there was one.
    bool backKey();

    // Dims the picture and draws the shown box; target is the window's w x h pixels.
    void draw(cairo_t* cr) const;

  private:
    int buttonAt(int x, int y) const;
    void close(int button);

    std::vector<Box> boxes_;
    int width_ = 1024, height_ = 768;
    bool holding_ = false;  // the mouse went down on the box
    int pressed_ = -1;      // the button the press began on
};

}  // namespace hosts
