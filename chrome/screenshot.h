// The screenshot a share sends: the whole design space drawn into "Image_Save.png", on every
// device. The title and the activities' pop-up menu both share through it.
#pragma once

#include "engine/node.h"
#include "engine/render_texture.h"

class ScreenCapture {
  public:
    // Clears the texture cache and makes the capture texture, centred at the screen point.
    explicit ScreenCapture(engine::Vec2 at);

    // Draws root into the texture and writes the file; false when it cannot be written.
    // undoSqueeze draws root at full size (the banner squeeze is undone for the picture);
    // hiddenWhileDrawn stays out of it. Both are put back after the drawing.
    bool save(engine::Node* root, bool undoSqueeze = false, engine::Node* hiddenWhileDrawn = nullptr);

  private:
    engine::Ptr<engine::RenderTexture> texture_;
};
