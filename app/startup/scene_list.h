// The start-up module: every scene class by name (engine::SceneRegistry), so that scenes reach
// each other, and the headless `open` reaches them, by name only.
#pragma once

void registerScenes();
