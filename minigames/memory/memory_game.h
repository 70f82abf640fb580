// The memory card game that both variants play: a round lays N cards face down, the child turns
// two at a time, a pair sparkles and vanishes, a wrong pair turns back; when every pair is found
// the next round of the visit replaces the scene. What the variants differ in is one constant
// record each.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/scene_frame.h"
#include "chrome/activity_frame.h"
#include "chrome/setting_panel.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "minigames/memory/memory_layouts.h"

class ParticleSetup;

struct MemoryGameVariant {
    const char* className;
    const char* screenName;  // analytics
    int activityNumber;      // sharing_time_hidebutton
    // A drawn value is first + random(range).
    int firstValue;
    int valueRange;
    // Face pictures by card kind (even index, odd index), formed with the value. With a card
    // picture, the face is `cardFace` and the picture its child.
    const char* cardFace;  // nullptr: the face is the picture itself
    const char* evenPicture;
    const char* oddPicture;
    // The voice of a picked card, formed with the value plus the offset.
    const char* pickVoice;
    int pickVoiceOffset;
    const char* titleKey;
    float titleFontSize;
    // Globals of the variant.
    int* cardCount;
    bool* introShown;
    engine::NodeRef<ParticleSetup>* particles;
    engine::NodeRef<SettingPanel>* panel;
    // Scene classes by name; nullptr where the variant has no such button.
    const char* previousScene;
    const char* nextScene;
    bool goodJobOncePerRound;
    // Long phone: x scale of a pressed previous or next button, and of both at the set-up.
    float pressedButtonScaleLongPhone;
    float buttonScaleLongPhone;  // 0: the set-up leaves POSX
    // The set-up.
    bool stopsEffectsAtStart;
    bool touchOnAtSetUp;
    float frameY;  // tablet front frame at (512, frameY)
    bool curtainRisesAtSetUp;
    float curtainSoundDuration;
    bool curtainSoundTwiceInIntro;  // else once from the set-up 0.1 s in, once in the intro
    // Hit boxes: z, opacity, tint (no tint when tinted is false).
    int faceHitBoxZ, coverHitBoxZ;
    std::uint8_t hitBoxOpacity;
    bool tintedHitBoxes;
    const char* instructionVoice;
    bool instructionVoiceToItsEnd;  // by a one-shot call (else a 4.0 s sound step on the layer)
    // Pressing the back button.
    bool backButtonWaitsForItsAction;  // and cancels the scene's calls
    float backButtonFirstScale;        // duration of its first scale-to
    bool previousButtonCancelsCalls;
    bool backKeyOffOnPrevious;
    bool stopsEffectsOnBackToLevel;
};

extern const MemoryGameVariant kLetterMemory;
extern const MemoryGameVariant kNumberMemory;

// Card count of a round by the completed-round counter at its start.
inline constexpr std::array<int, 12> roundSizeCycle = {4, 6, 8, 10, 12, 14, 18, 14, 12, 10, 8, 6};

class MemoryGame : public ActivityFrame, public SettingPanelOwner {
  public:
    explicit MemoryGame(const MemoryGameVariant& variant) : variant_(variant) {}

    bool init() override;
    std::string typeName() const override { return variant_.className; }
    int activityNumber() const override { return variant_.activityNumber; }
    std::vector<engine::Node*> nodesHiddenForShare() const override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // Draw of the values.
    void random_array_check();
    void random_array_set(int i);
    // Shuffle: covers' hit boxes onto their slots, then every face onto a slot.
    void arrange_cards_tolvik(float dt = 0);
    void RND_CARD_POSITION();

    void First_Time_View_Open(float dt = 0);
    void sound_SFX(int type);
    void CardSelectionAllow(float dt = 0);
    void set_touched_enable(float dt = 0);
    void sndPair(float dt = 0);
    void Right_Appreciation(float dt = 0);
    void sound_flag_method(float dt = 0);
    void Wrong_Appreciation(float dt = 0);
    void go_to_next_phase(float dt = 0);
    void PreviousScene(float dt = 0);
    void NextScene(float dt = 0);
    void Back_To_Level(float dt = 0);

    const MemoryGameVariant& variant() const { return variant_; }
    // The card count of this round and the number of cards the set-up made.
    int cardCount() const { return cards_; }
    int cardsMade() const { return made_; }
    float cardScale() const { return cardScale_; }

    int praiseGate = 0;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* previousButton = nullptr;  // parked
    engine::Sprite* curtain = nullptr;
    engine::Sprite* backButton = nullptr;  // off screen
    engine::Sprite* background = nullptr;
    engine::Sprite* frontFrame = nullptr;
    engine::Label* title = nullptr;
    engine::Menu* cornerMenu = nullptr;
    std::array<engine::Sprite*, kCardRoom> cardPictures{};
    std::array<engine::Sprite*, kCardRoom> cardFaces{};
    std::array<engine::Sprite*, kCardRoom> faceHitBoxes{};
    std::array<bool, kCardRoom> used{};
    int touchedCover = -1;
    int touchedFace = -1;
    std::array<bool, kCardRoom> openFlags{};
    int picks = 0;
    int firstPick[2] = {0, 0};   // face, cover
    int secondPick[2] = {0, 0};  // face, cover
    int firstTag = 0, secondTag = 0;
    int pairsFound = 0;
    int pairsInRound = 0;
    std::array<int, 10> valueDraw{};
    int placedCount = 0;
    std::array<float, kCardRoom> slotX{}, slotY{};
    std::array<engine::Sprite*, kCardRoom> covers{};
    std::array<engine::Sprite*, kCardRoom> coverHitBoxes{};
    bool goodJob = false;
    bool selectionAllowed = false;
    std::array<int, kCardRoom> cardValues{};

  protected:
    // A new scene of the same class, for the next round.
    virtual engine::Ptr<engine::Scene> nextRound() const = 0;

  private:
    int drawValue() const;
    void makeCard(int i);
    void layOut();
    void pressButton(engine::Sprite* button, float longPhoneScale);
    bool pressedBack();
    void pick(int face, int cover);
    void compare();
    void endOfRound();
    // Indices that may be tested and laid out: below the card count and among the cards made.
    int usableCards() const;

    const MemoryGameVariant& variant_;
    int cards_ = 0;
    int made_ = 0;
    float cardScale_ = 1;
};
