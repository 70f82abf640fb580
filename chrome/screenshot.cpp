/*
 * Renders a node tree into an off-screen texture and writes that to a file, changing the tree only
 * for the time of the drawing.
 */
#include "chrome/screenshot.h"

#include "app/scene_frame.h"
#include "engine/texture.h"

ScreenCapture::ScreenCapture(engine::Vec2 at) {
    engine::TextureCache::instance().clear();
    // The size follows the design scale: with POSX() at 0.5 the picture is 512 pixels wide.
    texture_ = engine::RenderTexture::create(static_cast<int>(POSX() * 1024), static_cast<int>(POSY() * 768));
    texture_->setPosition(at);
}

bool ScreenCapture::save(engine::Node* root, bool undoSqueeze, engine::Node* hiddenWhileDrawn) {
    const float sx = root->scaleX(), sy = root->scaleY();
    if (undoSqueeze) root->setScale(1.0f, 1.0f);
    if (hiddenWhileDrawn) hiddenWhileDrawn->setVisible(false);
    texture_->begin();
    root->visit();
    texture_->end();
    const bool saved = texture_->saveToFile("Image_Save.png");
    if (hiddenWhileDrawn) hiddenWhileDrawn->setVisible(true);
    if (undoSqueeze) root->setScale(sx, sy);
    return saved;
}
