#include "minigames/activity_scenes.h"

#include "engine/platform.h"
#include "minigames/matching_alphabates.h"
#include "minigames/matching_number.h"
#include "minigames/phase4_bubble_blast.h"
#include "minigames/phase5_count_view.h"
#include "minigames/phase6_printer_view.h"
#include "minigames/phase8_music_view.h"
#include "tracing/lower/phase2.h"
#include "tracing/numbers/phase3_numbers.h"

void registerActivityScenes() {
    auto& r = engine::SceneRegistry::instance();
    r.add("Phase2", [] { return Phase2::scene(); });
    r.add("phase3_Numbers", [] { return phase3_Numbers::scene(); });
    r.add("Phase4_bubbleBlast", [] { return Phase4_bubbleBlast::scene(); });
    r.add("Phase5_countView", [] { return Phase5_countView::scene(); });
    r.add("Phase6_printerView", [] { return Phase6_printerView::scene(); });
    r.add("Matching_Number", [] { return Matching_Number::scene(); });
    r.add("Phase8_musicView", [] { return Phase8_musicView::scene(); });
    r.add("Matching_Alphabates", [] { return Matching_Alphabates::scene(); });
}
