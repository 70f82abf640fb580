// The printable sheet's print: the screen as shown, four times as large, saved as
// "Image_Save.png" and handed to the host's printing.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/render_texture.h"

namespace sheet_print {

inline constexpr const char* kFileName = "Image_Save.png";
inline constexpr int kEnlargement = 4;

// Draws the layer at the screen size, upright and corner to corner.
engine::Ptr<engine::RenderTexture> renderScreen(engine::Node& layer);

// Prints the layer with the given nodes left out: both pictures are saved under kFileName, the
// second replacing the first, and the host is asked to print only when the file is complete.
// The nodes get back the visibility they had. False when the picture could not be saved.
bool print(engine::Node& layer, const std::vector<engine::Node*>& leftOut);

}  // namespace sheet_print
