// Every screen's scene() factory by class name (engine::SceneRegistry), for `open`.
#pragma once

void registerScenes();
