#include "tracing/letters/letter_parts.h"

#include "app/design_space.h"
#include "app/globals.h"
#include "app/languages.h"
#include "engine/log.h"
#include "engine/store.h"

using namespace engine;

namespace tracing::letters {

Sprite* addBackground(Node* scene, const char* phoneFile, const char* padFile, Vec2 at) {
    Ptr<Sprite> bkg;
    if (isIphone5) {
        scene->setPositionX(scene->positionX() + I5_Width);
        bkg = Sprite::create(phoneFile);
    } else {
        bkg = Sprite::create(padFile);
        bkg->setScale(POSX(), POSY());
    }
    bkg->setPosition(at);
    scene->addChild(bkg, 0);
    return bkg.get();
}

void storeSwitches(int n, bool hideAnim, bool hideHint, bool hideAlpha) {
    store().setBool(format("hideAnim%d", n), hideAnim);
    store().setBool(format("hideHint%d", n), hideHint);
    store().setBool(format("hideAlpha%d", n), hideAlpha);
    log("----hideAnim %d", hideAnim ? 1 : 0);
    log("----hideHint %d", hideHint ? 1 : 0);
    log("----hideAlpha %d", hideAlpha ? 1 : 0);
}

namespace {

void addParkedRow(Node* scene, const char* stem, LetterSprites& into, int z, bool clear) {
    for (int i = kFirstLetter; i <= kLastLetter; ++i) {
        auto s = Sprite::create(format("%s%d.png", stem, i));
        if (clear) s->setOpacity(0);
        into[i] = s.get();
        s->setScale(POSX(), POSY());
        park(s.get());
        scene->addChild(s, z);
    }
}

}  // namespace

void addLetterPictures(Node* scene, const LetterPictureFiles& files, const LetterPictures& into, int letter,
                       Vec2 centre) {
    addParkedRow(scene, files.black, into.black, 14, false);
    addParkedRow(scene, files.colour, into.colour, 3, false);
    addParkedRow(scene, files.showAgain, into.showAgain, 50, false);
    addParkedRow(scene, files.traceAgain, into.traceAgain, 50, false);
    into.colour[letter]->setPosition(centre);
    addParkedRow(scene, files.grey, into.grey, 14, true);
}

Layer* addInstrumentParts(Node* scene, int letter, std::array<Sprite*, 4>& vase,
                          std::array<Sprite*, 7>& xylophone) {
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
        vase[i] = s.get();
        if (letter == 22) s->setPosition(design(kVase[i - 1].x, kVase[i - 1].y));
    }
    static constexpr Vec2 kXylophone[6] = {{520, 379}, {407, 414}, {463, 403},
                                           {518, 392}, {574, 382}, {634, 373}};
    for (int i = 1; i <= 6; ++i) {
        auto s = Sprite::create(format("x_part%d.png", i));
        s->setScale(POSX(), POSY());
        s->setOpacity(0);
        parts->addChild(s, 50);
        xylophone[i] = s.get();
        if (letter == 24) s->setPosition(design(kXylophone[i - 1].x, kXylophone[i - 1].y));
    }
    return parts.get();
}

WordBanner addWordBanner(Node* scene, int letter) {
    auto banner = Sprite::create("Adss_Back.png");
    banner->setPosition(design(517, 6770));
    banner->setScale(POSX(), POSY());
    scene->addChild(banner, 100);
    auto word = Label::create(ZytMultiLanguageString(format("lable%d", letter)), "Myriad Pro", 50);
    word->setPosition(banner->contentSize().width / 2, banner->contentSize().height / 2);
    banner->addChild(word);
    return {banner.get(), word.get()};
}

CharacterButtons addCharacterButtons(Node* scene, int letter, const char* stem) {
    const Neighbours around = neighbours(letter);
    auto button = [&](int target, Vec2 at) {
        auto s = Sprite::create(format("%s%d.png", stem, target));
        s->setTag(target);
        s->setScale(POSX(), POSY());
        s->setPosition(at);
        scene->addChild(s, 14);
        return s.get();
    };
    CharacterButtons out;
    out.prev = button(around.before, design(109, 99));
    out.next = button(around.after, design(920, 99));
    return out;
}

}  // namespace tracing::letters
