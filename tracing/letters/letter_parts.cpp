/*
 * Builds the hidden instrument parts and the word banner of a letter scene during its set-up. Both
 * functions add their nodes to the scene and leave plain pointers in the shared members, through
 * which later steps reach them.
 */
#include "tracing/letters/letter_parts.h"

#include "app/design_space.h"
#include "app/globals.h"
#include "app/languages.h"
#include "engine/log.h"

using namespace engine;

namespace tracing::letters {

void addInstrumentParts(Node* scene, int letter, LetterMembers& into) {
    auto parts = Layer::create();
    scene->addChild(parts, 15);
    static constexpr Vec2 kVase[3] = {{543, 150}, {526, 308}, {590, 285}};
    for (int i = 1; i <= 3; ++i) {
        auto s = Sprite::create(format("vas_part%d.png", i));
        s->setScale(POSX(), POSY());
        s->setOpacity(0);
        park(s.get());
        s->setAnchorPoint({0.5f, 0});
        parts->addChild(s, 50);
        // Slots follow the picture numbers, so slot 0 stays unused. The slots are filled for every
        // letter, but only letter 22 gives the vase parts their places.
        into.vaseParts[i] = s.get();
        if (letter == 22) s->setPosition(design(kVase[i - 1].x, kVase[i - 1].y));
    }
    static constexpr Vec2 kXylophone[6] = {{520, 379}, {407, 414}, {463, 403},
                                           {518, 392}, {574, 382}, {634, 373}};
    for (int i = 1; i <= 6; ++i) {
        auto s = Sprite::create(format("x_part%d.png", i));
        s->setScale(POSX(), POSY());
        s->setOpacity(0);
        parts->addChild(s, 50);
        into.xyloParts[i] = s.get();
        if (letter == 24) s->setPosition(design(kXylophone[i - 1].x, kXylophone[i - 1].y));
    }
    into.partsLayer = parts.get();
}

void addWordBanner(Node* scene, int letter, LetterMembers& into) {
    auto banner = Sprite::create("Adss_Back.png");
    // The design height is 768, so y 6770 is far above the screen.
    banner->setPosition(design(517, 6770));
    banner->setScale(POSX(), POSY());
    scene->addChild(banner, 100);
    auto word = Label::create(ZytMultiLanguageString(format("lable%d", letter)), "Myriad Pro", 50);
    // The label is the banner's child: its position counts in the banner's own unscaled size, and
    // it takes on the banner's scale.
    word->setPosition(banner->contentSize().width / 2, banner->contentSize().height / 2);
    banner->addChild(word);
    into.wordBanner = banner.get();
    into.wordLabel = word.get();
}

}  // namespace tracing::letters
