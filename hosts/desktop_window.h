// The desktop host: an SDL2 window that runs the game in real time. The mouse is one touch,
// Escape the back key, minimising the window sends the game to the background.
#pragma once

#include <string>
#include <vector>

#include "hosts/host_impl.h"

namespace hosts {

struct WindowOptions {
    HostOptions host;
    // With frames > 0: run that many frames, write the window's picture to shot, and quit.
    long frames = 0;
    std::string shot;
    std::string title = "ABC";
    // Left clicks sent through the window's own event queue (the window test): down before the
    // given frame is played, up one frame later; x and y in window pixels.
    struct Click {
        long frame;
        int x, y;
    };
    std::vector<Click> clicks;
    // Escape keys sent the same way, each before the given frame is played.
    std::vector<long> backKeys;
    // Window sizes set through SDL before the given frame is played (the window test).
    struct Resize {
        long frame;
        int width, height;
    };
    std::vector<Resize> resizes;
};

// Exit status: 0 after the window was closed (or the shot written), 1 when the game failed,
// 2 when the window or the data folder could not be set up.
int runWindow(const WindowOptions& options, AppFactory factory);

}  // namespace hosts
