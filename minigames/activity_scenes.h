// The activities' scene() factories by class name (engine::SceneRegistry).
#pragma once

void registerActivityScenes();
