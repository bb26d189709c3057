#pragma once
// The matching-pairs game, one level per scene: level L (fnd_obj_level, 1 to 6) lays
// n = 2 (L + 3) cards under wooden covers on the first n slots of its slot table, in a
// shuffled order. Two covered cards are turned per turn; a pair stays open, a mismatch
// turns back. The last pair raises fnd_obj_level and, 5 s later, opens the next level
// (or, after level 6, runs the completion step and stores "level7_view").
// The level build lives in Find_the_objects.cpp, play in Find_the_objects_Play.cpp.
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/StateSection.h"

namespace eng {
class Label;
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
} // namespace eng

class Find_the_objects : public eng::Layer, public StateSection {
public:
    static constexpr int kLevels = 6;
    static constexpr int kMaxCards = 25;
    static constexpr int kRevealedEntries = 30;

    static eng::Scene* scene();
    static Find_the_objects* create();
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    // A cancelled touch (the system took it) ends as a lift does.
    void touchesCancelled(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    // The dump's "pairs": the turn state, which no node shows; the arrays by card, for
    // the cards in play.
    const char* stateSectionName() const override { return "pairs"; }
    StateValue describeState() const override;

    // The six level builds; only the creation step calls one, by `level`.
    void layer1_init();
    void layer2_init();
    void layer3_init();
    void layer4_init();
    void layer5_init();
    void layer6_init();

    void method_level(eng::Ref* sender);
    // One-shot steps of a turn (seconds after the tap that opens the second card).
    void tap_count_reset(float dt = 0);
    void task_complete_particle(float dt = 0);
    void randomAppreciation(float dt = 0);
    void randomWrongSnd(float dt = 0);
    void tapOnObjSnd(float dt = 0);
    void level_complete_sound(float dt = 0);
    void level_change(float dt = 0);

    // Cards in play on a level: 8, 10, ..., 18 for levels 1 to 6, 0 for any other.
    static int cardsOnLevel(int level);

    eng::MenuItemImage* menu_button_item;
    eng::Menu* menu_button_menu;
    // Last touch location of any phase, in this layer's coordinates.
    eng::Vec2 touch_point;
    eng::Sprite* background;
    eng::Sprite* black_part;
    // Card k, its cover and its frame (k < n); cards k and k + n/2 show one picture.
    eng::Sprite* covers[kMaxCards];
    eng::Sprite* frames[kMaxCards];
    eng::Sprite* cards[kMaxCards];
    // By level, entry L - 1 for level L.
    eng::Sprite* label_frames[kLevels];
    eng::Layer* card_layers[kLevels];
    int level_flags[kLevels];
    // 1-based slot number of card k in the level's slot table.
    int card_slots[kMaxCards];
    int slot_order[kMaxCards];
    // By card tag: 1 while the card is open or opening.
    int revealed[kRevealedEntries];
    int first_open_tag;
    int second_open_tag;
    // Cards opened in this turn (0 to 2); also the open slot to fill next.
    int open_count;
    // Accepted taps since the last reset; taps are refused while it is 2.
    int tap_count;
    float cover_scale;
    int pairs_found;
    // The level this scene plays: fnd_obj_level when it was created.
    int level;
    int first_open_index;
    int second_open_index;
    eng::Label* level_label;

private:
    struct LevelTable;
    void buildLevel(const LevelTable& table);
    void shuffleSlots(int n);
    // The built level (1 to 6), or 0 when this scene built none.
    int builtLevel() const;
    // Stores touch_point from any one touch (false when the set is empty) and, with a
    // phase line, writes it and the point to the debug log.
    bool recordTouch(const eng::TouchSet& touches, const char* phaseLine);
    void openCard(int k);
    void checkPair(int n);
};
