/*
 * Runs one round of a card-matching memory game whose pictures, sounds, timing and exits come from
 * a variant table. Set-up draws ten distinct values, builds cards in pairs from them, lays the
 * covers on a grid and schedules a shuffle that puts the faces behind the covers. A touch then
 * finds a face and a cover by their hit boxes and turns the card, and lifting the finger after the
 * second pick compares the two. Covers keep their slot while faces are shuffled, so each pick
 * carries two indices. The last pair stores the next round's size in globals, and a fresh scene
 * replaces this one.
 */
#include "minigames/memory/memory_game.h"

#include <algorithm>

#include "app/demo_class.h"
#include "app/design_space.h"
#include "app/globals.h"
#include "app/google_analytics.h"
#include "app/languages.h"
#include "chrome/button_press.h"
#include "chrome/corner_menu.h"
#include "chrome/leave.h"
#include "effects/particle_setup.h"
#include "effects/sound_action.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/platform.h"

using namespace engine;
namespace stage = memory_stage;

// Here cardFace is set, so each card is that blank face with the letter picture as its child. A
// null nextScene means no next button is built, and buttonScaleLongPhone 0 is never applied.
const MemoryGameVariant kLetterMemory = {
    .className = "Matching_Alphabates",
    .screenName = "AbcWimbrova_Matching_Alphabates",
    .activityNumber = 9,
    .firstValue = 1,
    .valueRange = 26,
    .cardFace = "Opne_Card_View.png",
    .evenPicture = "alphabates_big_matching_%d.png",
    .oddPicture = "alphabates_small_matching_%d.png",
    .pickVoice = "Alphabates_Sound_%d.mp3",
    .pickVoiceOffset = 0,
    .titleKey = "Pair the upper case letters with the lower case letters",
    .titleFontSize = 30,
    .cardCount = &LevelNo_memory,
    .introShown = &Memory_lower_upper_manage,
    .particles = &Matching_Alphabates_Particle,
    .panel = &m1_setting,
    .previousScene = "Phase8_musicView",
    .nextScene = nullptr,
    .goodJobOncePerRound = false,
    .pressedButtonScaleLongPhone = 0.95f,
    .buttonScaleLongPhone = 0,
    .stopsEffectsAtStart = true,
    .touchOnAtSetUp = true,
    .frameY = 430,
    .curtainRisesAtSetUp = false,
    .curtainSoundDuration = 4.3f,
    .curtainSoundTwiceInIntro = true,
    .faceHitBoxZ = 2,
    .coverHitBoxZ = 2,
    .hitBoxOpacity = 50,
    .tintedHitBoxes = false,
    .instructionVoice = "PAIR THE UPPER CASE LETTERS WITH THE LOWER CASE LETTERS.mp3",
    .instructionVoiceToItsEnd = true,
    .backButtonWaitsForItsAction = true,
    .backButtonFirstScale = 0.6f,
    .previousButtonCancelsCalls = true,
    .backKeyOffOnPrevious = false,
    .stopsEffectsOnBackToLevel = true,
};

// With cardFace null the animal or number picture is itself the card face, and cardPictures gets
// no entry. Ten pairs out of a range of ten use each value from 0 to 9 once; a smaller range would
// keep random_array_check looping forever.
const MemoryGameVariant kNumberMemory = {
    .className = "Matching_Number",
    .screenName = "AbcWimbrova_Matching_Number",
    .activityNumber = 7,
    .firstValue = 0,
    .valueRange = 10,
    .cardFace = nullptr,
    .evenPicture = "memory_animals_%d.png",
    .oddPicture = "memory_numbers_%d.png",
    .pickVoice = "Numbers_%d.mp3",
    .pickVoiceOffset = 1,
    .titleKey = "Pair the animals with the right numbers",
    .titleFontSize = 35,
    .cardCount = &Number_LevelNo_memory,
    .introShown = &Memory_number_object_manage,
    .particles = &Matching_Number_Particle,
    .panel = &matching_setting,
    .previousScene = "Phase6_printerView",
    .nextScene = "Phase8_musicView",
    .goodJobOncePerRound = true,
    .pressedButtonScaleLongPhone = 0.9f,
    .buttonScaleLongPhone = 0.9f,
    .stopsEffectsAtStart = false,
    .touchOnAtSetUp = false,
    .frameY = 432,
    .curtainRisesAtSetUp = true,
    .curtainSoundDuration = 4.0f,
    .curtainSoundTwiceInIntro = false,
    .faceHitBoxZ = 20,
    .coverHitBoxZ = 10,
    .hitBoxOpacity = 255,
    .tintedHitBoxes = true,
    .instructionVoice = "PAIR THE ANIMALS WITH THE RIGHT NUMBERS.mp3",
    .instructionVoiceToItsEnd = false,
    .backButtonWaitsForItsAction = false,
    .backButtonFirstScale = 0.4f,
    .previousButtonCancelsCalls = false,
    .backKeyOffOnPrevious = true,
    .stopsEffectsOnBackToLevel = false,
};

namespace {

// Callers keep just the raw pointer after the returned handle goes, so the sprite's life hangs on
// the parent it is added to.
Ptr<Sprite> parkedSprite(const std::string& picture, Node* parent, int z) {
    auto s = Sprite::create(picture);
    s->setPosition(stage::kParked);
    parent->addChild(s, z);
    return s;
}

// Praise voices by r + 1 of random(10), and the wrong-answer voices by random(12); an empty
// entry plays nothing.
constexpr const char* kPraiseVoices[10] = {
    "FANTASTIC.mp3",  "AMAZING .mp3", "AWESOME .mp3",  "CONGRATULATIONS.mp3", "LOVELY .mp3",
    "NICE WORK .mp3", "SUPERB .mp3",  "TOO GOOD .mp3", "VERY NICE .mp3",      "WELL DONE .mp3"};
constexpr const char* kWrongVoices[12] = {
    "A AW.mp3",       nullptr, "NO.mp3",     nullptr, "THAT'S WRONG .mp3", nullptr, nullptr,
    "TRY AGAIN .mp3", nullptr, "WRONG .mp3", nullptr, "wrong.mp3"};

}  // namespace

// nextButton stays null in a variant without a next scene, so it is left out of the list rather
// than passed on as null.
std::vector<Node*> MemoryGame::nodesHiddenForShare() const {
    if (nextButton) return {nextButton, previousButton};
    return {previousButton};
}

// cards_ comes from a global and made_ counts the cards really built, so loops bounded by this
// never index a card that does not exist. With cards_ 4 and made_ 18 it gives 4.
int MemoryGame::usableCards() const {
    return std::clamp(cards_, 0, made_);
}

// Gives 1 to 26 for the letters and 0 to 9 for the numbers, both ends included.
int MemoryGame::drawValue() const {
    return variant_.firstValue + engine::random(variant_.valueRange);
}

// The order matters: values are drawn before makeCard reads them, and covers are placed by layOut
// before the scheduled shuffle copies their positions.
bool MemoryGame::init() {
    if (!SceneFrame::init()) return false;
    const MemoryGameVariant& v = variant_;
    // Kept in a local because curtain, title and start times all depend on it. The global turns
    // true only when First_Time_View_Open runs, and pressedBack clears it so that the next visit
    // plays the intro again.
    const bool firstVisit = !*v.introShown;
    const float S = POSXY();

    GoogleAnalytics::sendScreen(v.screenName);
    if (v.stopsEffectsAtStart) audio().stopAllEffects();
    demoClass::ZYTPromotion_HideMoreButton();

    sharing_time_hidebutton = v.activityNumber;
    praiseGate = 1;

    SettingPanel::addTo(this, *v.panel, Vec2(stage::kPanelX + I5_Width, 0), 10000);

    // Even where touches are on from the start, the hit boxes stay parked until
    // arrange_cards_tolvik runs, so an early tap can reach a button but picks no card.
    setTouchEnabled(v.touchOnAtSetUp);
    selectionAllowed = true;
    picks = 0;
    pairsFound = 0;
    goodJob = false;

    // endOfRound fetches this effect through the variant's global for the final burst, so it is
    // stored there as well as added to the scene.
    auto particles = ParticleSetup::create();
    *v.particles = particles.get();
    addChild(particles, 1000);

    I5_Width = isIphone5 ? kLongPhoneShift : 0;

    // The stage.
    Ptr<Sprite> bg, front, cur;
    // The long-phone pictures are used at their own size, while the others are stretched by POSX
    // and POSY, which may differ between the axes.
    if (isIphone5) {
        bg = Sprite::create("memory_view_i-phone5_bg.png");
        front = Sprite::create("memory_view_i-phone5_front.png");
        front->setPosition(stage::kFrameLongPhone);
        cur = Sprite::create("memory_view_i-phone5_Curtain.png");
    } else {
        bg = Sprite::create("memory_view_i-pad_bg.png");
        bg->setScale(POSX(), POSY());
        front = Sprite::create("memory_view_i-pad_front.png");
        front->setScale(POSX(), POSY());
        front->setPosition(design(Vec2(512, v.frameY)));
        cur = Sprite::create("memory_view_i-pad_Curtain.png");
        cur->setScale(POSX(), POSY());
    }
    bg->setPosition(design(stage::kCentre));
    addChild(bg, 0);
    addChild(front, 10);
    addChild(cur, 9);
    background = bg.get();
    frontFrame = front.get();
    curtain = cur.get();
    // The curtain has three starts: parked on later rounds, where only pressedBack brings it down;
    // already rising in the number game; or left down in the letter game until
    // First_Time_View_Open lifts it.
    if (!firstVisit) {
        curtain->setPosition(stage::kParked);
    } else if (v.curtainRisesAtSetUp) {
        curtain->setPosition(design(stage::kCurtainDown));
        curtain->runAction(curtainRise());
        runAction(Sequence::create(
            {DelayTime::create(0.1), CCSoundAction::create("Curtain open.mp3", v.curtainSoundDuration)}));
    } else {
        curtain->setPosition(design(isIphone5 ? stage::kCurtainDownLongPhone : stage::kCurtainDown));
    }

    // Buttons and title.
    auto makeButton = [&](Vec2 at, int z) {
        auto b = Sprite::create("Button_Back.png");
        b->setScale(POSX(), POSY());
        b->setPosition(at);
        addChild(b, z);
        return b.get();
    };
    auto makeTitle = [&] {
        auto t = Label::create(ZytMultiLanguageString(v.titleKey), "Myriad Pro", v.titleFontSize);
        t->setScale(S);
        t->setPosition(design(stage::kTitleOffStage));
        addChild(t, 2);
        title = t.get();
    };
    if (v.nextScene) {
        makeTitle();
        // At the window edge: on a long phone the layer's shift is undone for it.
        nextButton = makeButton(designAtWindowEdge(stage::kNextButtonX, stage::kNextButtonY), 10000);
        nextButton->setFlipX(true);
        previousButton = makeButton(stage::kButtonParked, 10000);
        // Replaces only the horizontal scale that makeButton set; the vertical one stays at POSY.
        if (isIphone5 && v.buttonScaleLongPhone > 0) {
            nextButton->setScaleX(v.buttonScaleLongPhone);
            previousButton->setScaleX(v.buttonScaleLongPhone);
        }
    } else {
        previousButton = makeButton(stage::kButtonParked, 10000);
        backButton = makeButton(design(stage::kBackButton), 20);
        makeTitle();
    }
    // On a first visit the title waits off stage and First_Time_View_Open slides it in.
    if (!firstVisit) title->setPosition(design(stage::kTitle));

    // The values of the ten pairs, distinct.
    for (int& value : valueDraw) value = drawValue();
    random_array_check();
    for (int i = 0; i < 10; ++i) log("Uniq_Number[%d]====%d", i, valueDraw[i]);

    // A corrupt card-count global must not write past the per-card tables.
    made_ = std::clamp(*v.cardCount, 0, kMostCards);
    for (int i = 0; i < made_; ++i) makeCard(i);

    // A counter of 0 means the cycle of rounds starts again, so the round is cut to four cards.
    // Cards already built beyond those stay parked, and usableCards keeps them out of the shuffle
    // and the touch tests.
    if (Number_MemoryGame_Done == 0) *v.cardCount = 4;
    cards_ = *v.cardCount;
    // A grid count above what the global made (a corrupt global below 4) still gets its cards.
    if (cardGridRow(cards_) && cards_ > made_) {
        for (int i = made_; i < cards_; ++i) makeCard(i);
        made_ = cards_;
    }
    layOut();

    ScaleMyView_Init();
    schedule(&SceneFrame::ScaleMyView);

    const stage::StartTimes times = firstVisit ? stage::kFirstVisit : stage::kLaterRound;
    if (firstVisit) {
        scheduleOnce(&MemoryGame::First_Time_View_Open, 0);
    } else {
        runAction(Sequence::create({DelayTime::create(0.2), CCSoundAction::create("cards entry.mp3", 2.0)}));
    }
    // Both calls are delayed so that the covers can settle first: the shuffle takes whatever
    // positions they have at that moment as the slots.
    scheduleOnce(&MemoryGame::set_touched_enable, times.touchOn);
    scheduleOnce(&MemoryGame::arrange_cards_tolvik, times.shuffle);

    if (isIphone5) setPositionX(positionX() + I5_Width);
    // Together with the other branch above, this sets backButton exactly once for either variant;
    // pressedBack uses it without a null check.
    if (v.nextScene) backButton = makeButton(design(stage::kBackButton), 20);
    guardBackKey();

    cornerMenu = addCornerMenu(this, S, [this](MenuItem* sender) { method_level(sender); }).menu;
    return true;
}

// Cards 2k and 2k+1 form a pair: they share valueDraw[k] and the tag 1001 + k, and take the even
// and the odd picture. Card 5, for example, gets valueDraw[2], tag 1003 and the odd picture.
void MemoryGame::makeCard(int i) {
    const MemoryGameVariant& v = variant_;
    const float S = POSXY();
    const int value = valueDraw[i / 2];
    const char* picture = i % 2 == 0 ? v.evenPicture : v.oddPicture;

    auto face = parkedSprite(v.cardFace ? std::string(v.cardFace) : format(picture, value), this, 1);
    // Zero width keeps the face out of sight until pick widens it.
    face->setScale(0, S);
    face->setTag(1001 + i / 2);
    cardFaces[i] = face.get();
    if (v.cardFace) {
        auto p = Sprite::create(format(picture, value));
        p->setPosition(stage::kParked);
        face->addChild(p, 10);
        cardPictures[i] = p.get();
        if (i % 2 == 0)
            log("I/2 ->%d ", value);
        else
            log("Swap_Card_Image[%d] created", i);
    } else {
        log(i % 2 == 0 ? "EVEN Uniq_Number[i/2] ----> %d" : "ODD Uniq_Number[(i-1)/2] ----> %d", value);
    }
    cardValues[i] = value;

    auto cover = parkedSprite("Memmory_Card-Front.png", this, 2);
    cover->setScale(S);
    covers[i] = cover.get();
    openFlags[i] = false;

    // Taps are tested on these separate sprites because a face folded to zero width has no box of
    // its own to hit, and the covers change scale while they turn.
    auto hitBox = [&](int z, Color3B tint) {
        auto h = parkedSprite("SC_Card_Image_Hide.png", this, z);
        h->setScale(S);
        h->setOpacity(v.hitBoxOpacity);
        if (v.tintedHitBoxes) h->setColor(tint);
        return h.get();
    };
    faceHitBoxes[i] = hitBox(v.faceHitBoxZ, Color3B{255, 0, 0});
    coverHitBoxes[i] = hitBox(v.coverHitBoxZ, Color3B{0, 255, 0});
    if (v.cardFace)
        for (int k = 0; k < 18; ++k) log("Swap_Card_Image_Pattern[%d]->%d ", k, cardValues[k]);
}

// Needs the cards to be built already. It sets pairsInRound, which compare checks to end the
// round: 4 cards need 2 finds, 18 need 9.
void MemoryGame::layOut() {
    const CardGridRow* row = cardGridRow(cards_);
    if (!row) return;  // every cover stays parked and no pair can be found
    const float S = POSXY();
    cardScale_ = row->scale;
    pairsInRound = cards_ / 2;
    const bool firstVisit = !*variant_.introShown;
    for (int i = 0; i < cards_; ++i) {
        // The faces are left out here because they must stay at zero width; pick opens them to
        // cardScale_ instead.
        if (row->scale != 1.0f) {
            covers[i]->setScale(row->scale * S);
            faceHitBoxes[i]->setScale(row->scale * S);
            coverHitBoxes[i]->setScale(row->scale * S);
            if (cardPictures[i]) cardPictures[i]->setScale(row->scale);
        }
        covers[i]->setPosition(design(row->slots[i]));
        if (cardPictures[i]) cardPictures[i]->setPosition(cardPicturePlace(covers[i]->contentSize()));
    }
    // A first visit brings its four covers in with the intro.
    if (cards_ != 4 || !firstVisit)
        for (int i = 0; i < cards_; ++i)
            CCActionEffects::CCEntryAction(covers[i], row->entryDuration, 0, row->entry);
    if (cards_ == 4 && cardPictures[1])
        log("Card_Numbers[1] Position => %0.2f,%0.2f", cardPictures[1]->positionX(),
            cardPictures[1]->positionY());
}

// Takes the first equal pair it meets, redraws the later entry and leaves both loops. With 3, 7, 3
// at the front, entry 2 is redrawn, and the scan restarts at 0 because the new value may equal one
// already passed.
void MemoryGame::random_array_check() {
    // Each repeated entry is drawn again and the check starts anew, until all ten differ.
    for (bool repeated = true; repeated;) {
        repeated = false;
        for (int i = 0; i < 9 && !repeated; ++i)
            for (int j = i + 1; j < 10 && !repeated; ++j)
                if (valueDraw[i] == valueDraw[j]) {
                    valueDraw[j] = drawValue();
                    if (variant_.cardFace) {
                        log("Uniq_Number => %d", valueDraw[j]);
                        log("sound_value_save => %d", valueDraw[j]);
                    }
                    repeated = true;
                }
    }
}

// Redraws one entry on request; an index outside 0 to 9 is ignored. The check that follows may
// also redraw later entries if the new value collides with them.
void MemoryGame::random_array_set(int i) {
    if (i < 0 || i >= 10) return;
    valueDraw[i] = drawValue();
    if (variant_.cardFace) {
        log("Uniq_Number => %d", valueDraw[i]);
        log("sound_value_save => %d", valueDraw[i]);
    }
    random_array_check();
}

// Copies the covers' present positions as the slots, so it must run after layOut and after the
// entry moves have ended. Cover i and its hit box belong to slot i from here on.
void MemoryGame::arrange_cards_tolvik(float) {
    const int n = usableCards();
    for (int i = 0; i < n; ++i) {
        coverHitBoxes[i]->setPosition(covers[i]->position());
        slotX[i] = covers[i]->positionX();
        slotY[i] = covers[i]->positionY();
    }
    RND_CARD_POSITION();
}

// Fills the slots in order with randomly drawn faces and skips a face already placed. With four
// cards and draws 2, 2, 0, face 2 goes to slot 0, the repeat is dropped and face 0 goes to slot 1.
// The marks are not cleared here, so a second call with the same count moves nothing.
void MemoryGame::RND_CARD_POSITION() {
    const int n = usableCards();
    while (placedCount < n) {
        const int r = engine::random(n);
        if (used[r]) continue;
        cardFaces[r]->setPosition(slotX[placedCount], slotY[placedCount]);
        used[r] = true;
        ++placedCount;
        // The hit box has to follow its face, or a tap on the slot would find the cover but no
        // face and be ignored.
        faceHitBoxes[r]->setPosition(cardFaces[r]->position());
    }
    log("Card Random Assign Comp.");
}

// Plays the one-time opening: curtain first, the title sliding in from 3.2 s to 3.7 s along with
// the spoken instruction, then the card sound. Setting introShown at the end makes later rounds
// skip all this.
void MemoryGame::First_Time_View_Open(float) {
    const MemoryGameVariant& v = variant_;
    if (v.instructionVoiceToItsEnd)
        scheduleOnce(&MemoryGame::sndPair, 3.2);
    else
        runAction(Sequence::create({DelayTime::create(3.2), CCSoundAction::create(v.instructionVoice, 4.0)}));
    runAction(Sequence::create({DelayTime::create(3.7), CCSoundAction::create("cards entry.mp3", 2.0)}));
    if (v.curtainSoundTwiceInIntro)
        runAction(Sequence::create(
            {DelayTime::create(0.1), CCSoundAction::create("Curtain open.mp3", v.curtainSoundDuration)}));
    // Bounded by made_ too, since covers beyond that were never created.
    for (int i = 0; i < std::min(stage::kIntroCovers, made_); ++i)
        CCActionEffects::CCEntryAction(covers[i], stage::kIntroCoverDuration, stage::kIntroCoverDelay,
                                       EntryFromLeft);
    // Moves stack: a rise the set-up started would lift the curtain twice as far.
    curtain->stopAllActions();
    curtain->setPosition(design(stage::kCurtainDown));
    curtain->runAction(curtainRise());
    runAction(CCSoundAction::create("Curtain open.mp3", v.curtainSoundDuration));
    title->runAction(Sequence::create(
        {DelayTime::create(3.2), EaseBackOut::create(MoveTo::create(0.5, design(stage::kTitle)))}));
    *v.introShown = true;
}

// Types 1 to 3 share one sound; any other value is silent.
void MemoryGame::sound_SFX(int type) {
    if (type >= 1 && type <= 3) audio().playEffect("hat tap button.mp3", false);
}

// Undoes the lock that the second pick sets; compare schedules it 1 s after a match and after a
// miss alike.
void MemoryGame::CardSelectionAllow(float) {
    selectionAllowed = true;
}

void MemoryGame::set_touched_enable(float) {
    setTouchEnabled(true);
}

void MemoryGame::sndPair(float) {
    audio().playEffect(variant_.instructionVoice, false);
}

// The gate shuts for one second after a praise voice, so a second call within that time plays
// nothing instead of talking over the first.
void MemoryGame::Right_Appreciation(float) {
    const int r = engine::random(10);
    if (praiseGate != 1) return;
    praiseGate = 0;
    scheduleOnce(&MemoryGame::sound_flag_method, 1.0);
    audio().playEffect(kPraiseVoices[r], false);
}

void MemoryGame::sound_flag_method(float) {
    praiseGate = 1;
}

// Six of the twelve entries are null, so a miss often passes without a voice: a draw of 0 plays
// the first file, a draw of 1 nothing.
void MemoryGame::Wrong_Appreciation(float) {
    if (const char* file = kWrongVoices[engine::random(12)]) audio().playEffect(file, false);
}

// The subclass supplies a new scene of its own class, so cards, flags and counters start afresh;
// only the globals carry over between rounds.
void MemoryGame::go_to_next_phase(float) {
    director().changeScene([this] { return nextRound(); });
}

void MemoryGame::PreviousScene(float) {
    if (variant_.backKeyOffOnPrevious) setKeypadEnabled(false);
    audio().stopAllEffects();
    replaceWithRoundFade(variant_.previousScene);
}

// Does nothing in a variant that has no next scene.
void MemoryGame::NextScene(float) {
    if (!variant_.nextScene) return;
    leaveActivity(*this, variant_.nextScene);
}

void MemoryGame::Back_To_Level(float) {
    if (variant_.stopsEffectsOnBackToLevel) audio().stopAllEffects();
    replaceWithRoundFade("SVL_LevelScreen");
}

// Touches go off at once because the scene change comes 0.3 s later, and a second tap in between
// would schedule another.
void MemoryGame::pressButton(Sprite* button, float longPhoneScale) {
    setTouchEnabled(false);
    pressNavButton(button, isIphone5 ? longPhoneScale * POSX() : POSX(), POSY());
}

// Returns true only if the tap was taken. While the letter game's button is still animating it
// returns false, and the caller goes on to test the other buttons.
bool MemoryGame::pressedBack() {
    const MemoryGameVariant& v = variant_;
    if (!backButton->boundingBox().containsPoint(location)) return false;
    if (v.backButtonWaitsForItsAction) {
        if (backButton->numberOfRunningActions() > 0) return false;
        // Must come before Back_To_Level is scheduled below, or it would cancel that call too. It
        // drops pending calls such as a voice or the move to the next round.
        unscheduleAllSelectors();
    } else {
        setTouchEnabled(false);
    }
    const float S = POSXY();
    audio().playEffect("Other button.mp3", false);
    *v.introShown = false;
    // The closing delay keeps the action running for about 4 s in all, well past the scene change
    // at 1.6 s. In the variant that checks for running actions, this is what blocks a second tap.
    backButton->runAction(
        EaseBackInOut::create(Sequence::create({ScaleTo::create(v.backButtonFirstScale, 1.1f * S),
                                                ScaleTo::create(0.6, S), DelayTime::create(3.0)})));
    audio().stopAllEffects();
    // A rise still under way would add to the downward move, so it is stopped first. At speed 0.4
    // the 0.7 s move lasts 1.75 s.
    curtain->stopAllActions();
    curtain->runAction(Speed::create(MoveTo::create(0.7, design(stage::kCurtainDown)), 0.4f));
    runAction(CCSoundAction::create("Curtain open.mp3", 1.6f));
    scheduleOnce(&MemoryGame::Back_To_Level, 1.6);
    return true;
}

void MemoryGame::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    const MemoryGameVariant& v = variant_;

    if (pressedBack()) {
    } else if (nextButton && nextButton->boundingBox().containsPoint(location)) {
        pressButton(nextButton, v.pressedButtonScaleLongPhone);
        scheduleOnce(&MemoryGame::NextScene, 0.3);
    } else if (previousButton->boundingBox().containsPoint(location)) {
        // Has to stand before the scheduleOnce below, which it would otherwise cancel.
        if (v.previousButtonCancelsCalls) unscheduleAllSelectors();
        pressButton(previousButton, v.pressedButtonScaleLongPhone);
        scheduleOnce(&MemoryGame::PreviousScene, 0.3);
    }

    log("Selection_Activated => %d", selectionAllowed ? 1 : 0);
    touchedCover = touchedFace = -1;
    const int n = usableCards();
    if (v.cardFace)
        for (int i = 0; i < n; ++i) log("TempTrack[%d] => %d", i, cardValues[i]);
    else
        log("Plain_Selection %d", -1);
    if (!selectionAllowed) return;

    // There is no early exit, so where boxes overlap the highest index wins. After the shuffle the
    // two results usually differ, for example cover 0 with face 2 lying behind it.
    for (int i = 0; i < n; ++i) {
        if (coverHitBoxes[i]->boundingBox().containsPoint(location)) touchedCover = i;
        if (faceHitBoxes[i]->boundingBox().containsPoint(location)) touchedFace = i;
        if (!v.cardFace) log("Swap_Selection %d", touchedFace);
    }
    // Both boxes must be hit, and a face that is already open is refused, so one card cannot serve
    // as both picks.
    if (touchedFace < 0 || openFlags[touchedFace] || touchedCover < 0) return;
    pick(touchedFace, touchedCover);
}

// f is the face and c the cover lying over it. The cover is hidden after 0.3 s, just when the face
// is shown and begins to widen, so the card is fully open at 0.6 s.
void MemoryGame::pick(int f, int c) {
    const float full = cardScale_ * POSXY();
    cardFaces[f]->runAction(
        Sequence::create({DelayTime::create(0.3), Show::create(), ScaleTo::create(0.3, full)}));
    sound_SFX(1);
    sound_SFX(2);
    // With 18 cards the cover shrinks to nothing first; otherwise it stands still, then goes.
    auto shrink = cards_ == 18 ? ScaleTo::create(0.3, 0, full) : ScaleTo::create(0.3, full);
    covers[c]->runAction(Sequence::create({shrink, Hide::create(), DelayTime::create(0.3)}));
    sound_SFX(1);
    sound_SFX(2);
    openFlags[f] = true;

    // A third pick cannot come: the second one clears the selection-allowed flag.
    sound_SFX(3);
    if (picks == 0) {
        firstPick[0] = f;
        firstPick[1] = c;
        // Tags are compared rather than values or pictures; both cards of a pair got the same one
        // in makeCard.
        firstTag = static_cast<int>(cardFaces[f]->tag());
        picks = 1;
    } else {
        secondPick[0] = f;
        secondPick[1] = c;
        secondTag = static_cast<int>(cardFaces[f]->tag());
        picks = 2;
        selectionAllowed = false;
    }
    audio().playEffect("tap button.mp3", false);
    // The offset fits the value to the file numbering: in the number game 0 plays Numbers_1.mp3
    // and 9 plays Numbers_10.mp3, while letter 1 plays Alphabates_Sound_1.mp3.
    audio().playEffect(format(variant_.pickVoice, cardValues[f] + variant_.pickVoiceOffset), false);
    log("ItemIndex => %d", cardValues[f]);
}

void MemoryGame::onTouchesMoved(const std::vector<Touch*>& touches) {
    storeTouch(touches);
}

void MemoryGame::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!storeTouch(touches)) return;
    if (variant_.cardFace) {
        log("no_of_pair_happen ------%d", pairsInRound);
        log("match_no_of_toy ------%d", pairsFound);
        log("TAP_COUNTER ------%d", picks);
    }
    // The comparison waits for the finger to lift, so the second card has begun to turn before it
    // is judged. compare sets picks back to 0, so later releases do not judge the same pair again.
    if (picks == 2) compare();
    // Runs after compare, so cards of a miss no longer count as open. The first release that
    // leaves a card open plays the voice, and goodJob keeps it from playing again in this scene.
    if (variant_.goodJobOncePerRound && !goodJob) {
        const int n = usableCards();
        for (int i = 0; i < n; ++i)
            if (openFlags[i]) {
                audio().playEffect("Good Job.mp3", false);
                goodJob = true;
                break;
            }
    }
    logTouchPoint();
}

// Needs two complete picks. Equal tags mean a pair: cards 4 and 5 both carry 1003, while 5 and 6
// carry 1003 and 1004.
void MemoryGame::compare() {
    picks = 0;
    const int f1 = firstPick[0], c1 = firstPick[1], f2 = secondPick[0], c2 = secondPick[1];
    const float full = cardScale_ * POSXY();
    if (firstTag == secondTag) {
        audio().playEffect("sparkle.mp3", false);
        ++pairsFound;
        if (pairsFound == pairsInRound) endOfRound();
        // The 1 s wait lets the second card finish its 0.6 s turn before both cards shrink away.
        for (Sprite* s : {cardFaces[f1], cardFaces[f2], covers[c1], covers[c2]})
            s->runAction(Sequence::create({DelayTime::create(1.0), ScaleTo::create(0.5, 0)}));
        audio().playEffect("particle 1.mp3", false);
        for (Sprite* face : {cardFaces[f1], cardFaces[f2]}) {
            auto burst = ParticleSystem::create("ToolCompleteParticle.plist");
            burst->setScale(0.6f * POSX(), 0.6f * POSY());
            burst->setPosition(face->position());
            addChild(burst, 100);
        }
        audio().playEffect("particle 1.mp3", false);
        // A matched pair's hit boxes shrink to nothing so that its slots stop taking taps; the
        // open flags, left true, refuse the faces as well.
        for (Sprite* s : {faceHitBoxes[f1], coverHitBoxes[c1], faceHitBoxes[f2], coverHitBoxes[c2]})
            s->runAction(ScaleTo::create(0.1, 0));
        openFlags[f1] = openFlags[f2] = true;
        scheduleOnce(&MemoryGame::CardSelectionAllow, 1.0);
        return;
    }

    // Only with 18 cards does pick fold the covers to zero width, so only then is their scale put
    // back here.
    if (cards_ == 18)
        for (int i = 0; i < std::min(18, made_); ++i) covers[i]->setScale(full);
    // Both cards stay readable for 1.3 s. The faces are folded and hidden at 1.55 s, the same
    // moment at which the covers below are shown again.
    for (Sprite* face : {cardFaces[f1], cardFaces[f2]})
        face->runAction(Sequence::create({DelayTime::create(1.3), ScaleTo::create(0.25, 0, full),
                                          Hide::create(), DelayTime::create(0.25)}));
    for (Sprite* cover : {covers[c1], covers[c2]})
        cover->runAction(Sequence::create(
            {DelayTime::create(1.3), DelayTime::create(0.25), Show::create(), ScaleTo::create(0.25, full)}));
    // Cleared so that the two cards can be picked again; onTouchesBegan refuses a face whose flag
    // is set.
    openFlags[f1] = openFlags[f2] = false;
    scheduleOnce(&MemoryGame::CardSelectionAllow, 1.0);
    scheduleOnce(&MemoryGame::Wrong_Appreciation, 0.2);
}

// Advances the twelve-round cycle. A counter of 0 becomes 1 and the next round takes
// roundSizeCycle[1]; 11 becomes 12, which puts the counter back to 0 and the size to four cards.
// Both variants share the counter, but each keeps its own card count.
void MemoryGame::endOfRound() {
    audio().playEffect("perfect.mp3", false);
    scheduleOnce(&MemoryGame::Right_Appreciation, 1.2);
    // A counter outside the cycle (a script can set it) counts as the 12th round.
    const int done = Number_MemoryGame_Done;
    const int c = done >= 0 && done <= 11 ? done + 1 : 12;
    Number_MemoryGame_Done = c;
    // Keys and touches go off for the 3 s before the next scene, so nothing the player does can
    // start another scene change meanwhile.
    setKeypadEnabled(false);
    setTouchEnabled(false);
    if (ParticleSetup* p = variant_.particles->get()) p->ResetParticle(true, Vec2(512, 384), 1.5f);
    if (c <= 11) {
        *variant_.cardCount = roundSizeCycle[c];
    } else {
        Number_MemoryGame_Done = 0;
        *variant_.cardCount = 4;
    }
    // Leaves room for the praise voice at 1.2 s and for the last pair, which has shrunk away by
    // 1.5 s.
    scheduleOnce(&MemoryGame::go_to_next_phase, 3.0);
}
