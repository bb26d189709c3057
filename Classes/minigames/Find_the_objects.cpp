/*
 * Builds one board of a matching-pairs game, with hidden cards laid out in random slots. init
 * takes the level from fnd_obj_level and calls that level's layer function, which passes its
 * values to buildLevel. buildLevel creates covers, frames and cards under one board layer, has
 * shuffleSlots deal the slots, and only then positions everything. The index k ties a card to its
 * cover, frame and slot throughout. level_flags records which board was built, and builtLevel
 * reads it back.
 */
#include "minigames/Find_the_objects.h"
#include "minigames/MinigamesEntry.h"

#include <cstdio>

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"

// The six levels differ only in these values.
struct Find_the_objects::LevelTable {
    int level;
    // Points to x, y pairs in design units; it must hold at least as many entries as the level has
    // cards.
    int (*slots)[2];
    // A factor on avg for covers and frames, so that fuller boards can use smaller pieces.
    float coverScale;
    // The board grows in from this scale on levels 1 to 3; it stands at 1 from level 4 on.
    float layerStartScale;
    // Start scale of cards with tag below n/2, and of the others; an open card ends at 1.2.
    float lowCardScale;
    float highCardScale;
    const char* logLine;
};

namespace {
const char* const kCardPicture = "FindObj_%d.png";
} // namespace

Find_the_objects* Find_the_objects::create() { return eng::createZeroFilled<Find_the_objects>(); }

eng::Scene* Find_the_objects::scene() { return eng::Scene::createWithLayer<Find_the_objects>(); }

// Level 1 gives 2 * (1 + 3) = 8 cards and level 6 gives 18. A level outside the range gives 0, and
// the count is always even, as pairs need.
int Find_the_objects::cardsOnLevel(int level) { return level >= 1 && level <= kLevels ? 2 * (level + 3) : 0; }

bool Find_the_objects::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    Find_particleViewComplete = ParticleSetup::create();
    addChild(Find_particleViewComplete, 500);
    Find_setting = SettingPanel::create();
    addChild(Find_setting, 500);
    Find_setting->Hide_Buttons();

    // The intro plays once per home-screen visit, not again for later levels.
    if (!firstLoad) {
        eng::AudioEngine::getInstance()->playEffect("you need to find the matching objects.mp3");
        scheduleOnce(&Find_the_objects::tapOnObjSnd, 2.0f);
        firstLoad = true;
    }
    for (int& r : revealed)
        r = 0;
    level = fnd_obj_level;

    particle = ParticleSetup::create();
    addChild(particle, 1000);
    particle1 = ParticleSetup::create();
    addChild(particle1, 1000);
    particle2 = ParticleSetup::create();
    addChild(particle2, 10000);

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The loop runs over the addresses of the two members, so comparing with &background tells
    // which picture and which z apply.
    for (eng::Sprite** s : {&background, &black_part}) {
        *s = eng::Sprite::create(s == &background ? "FindObj_I_Pad.png" : "FindObj_Black_Part_I_Pad.png");
        (*s)->setScaleX(1.2f * POSX());
        (*s)->setScaleY(1.2f * POSY());
        (*s)->setPosition(win.width / 2, win.height / 2);
        addChild(*s, s == &background ? 0 : 1);
    }
    eng::ParticleSystem* stars = eng::ParticleSystem::create("Twinkling_Star.plist");
    stars->setScaleX(POSX());
    stars->setScaleY(POSY());
    stars->setPosition(384 * POSX(), 512 * POSY());
    addChild(stars, 1);

    switch (level) {
    case 1:
        layer1_init();
        break;
    case 2:
        layer2_init();
        break;
    case 3:
        layer3_init();
        break;
    case 4:
        layer4_init();
        break;
    case 5:
        layer5_init();
        break;
    case 6:
        layer6_init();
        break;
    // Level 7 (all six done) is an empty board on purpose, until the home screen resets it.
    default:
        break;
    }

    setScaleX(1.1f);
    setScaleY(0.85f);
    ActivityFrame::reportScreen("Find_the_objects");
    setKeypadEnabled(true);
    menu_button_item = ActivityFrame::addMenuButton(
        this, [this](eng::Ref* s) { method_level(s); }, &menu_button_menu);
    return true;
}

void Find_the_objects::layer1_init() { buildLevel({1, array_point1, 1.0f, 0.f, 1.0f, 1.0f, "Layer1===="}); }
// As an example of a row: covers at 0.9, a board growing from 0, the first half of the cards at
// 1.0 and the second half at 0.9.
void Find_the_objects::layer2_init() { buildLevel({2, array_point2, 0.9f, 0.f, 1.0f, 0.9f, "Layer 2===="}); }
void Find_the_objects::layer3_init() { buildLevel({3, array_point3, 0.8f, 0.f, 1.0f, 0.8f, "Layer3===="}); }
void Find_the_objects::layer4_init() { buildLevel({4, array_point4, 0.8f, 1.f, 1.0f, 0.8f, "layer4===="}); }
void Find_the_objects::layer5_init() { buildLevel({5, array_point5, 0.8f, 1.f, 0.8f, 0.8f, "Layer5===="}); }
void Find_the_objects::layer6_init() { buildLevel({6, array_point6, 0.8f, 1.f, 0.8f, 0.8f, "Layer6===="}); }

void Find_the_objects::buildLevel(const LevelTable& table) {
    const int n = cardsOnLevel(table.level);
    // Cards k and k + half form a pair.
    const int half = n / 2;
    // Levels count from 1, the per-level arrays from 0.
    const int at = table.level - 1;
    const float sx = POSX(), sy = POSY(), avg = POSAVG();
    eng::Log& log = eng::Log::instance();

    level_flags[at] = 1;
    log.debug("%s", table.logLine);

    // Window-sized at the origin, so its coordinates are this layer's; it grows about its centre.
    eng::Layer* board = eng::Layer::create();
    card_layers[at] = board;
    addChild(board, 3);
    board->setScale(table.layerStartScale);
    // Kept in a member because the value is needed again after the table, a temporary, is gone.
    cover_scale = table.coverScale;

    label_frames[at] = eng::Sprite::create("FindObj_Wood-Frame.png");
    label_frames[at]->setScale(avg);
    label_frames[at]->setPosition(687 * sx, 964 * sy);
    addChild(label_frames[at], 7);
    // The text is as short as "1/6", so eight characters leave room for the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "%d/6", table.level);
    level_label = eng::Label::create(text, "Arial", 60);
    level_label->setPosition(667 * sx, 961 * sy);
    level_label->setColor(eng::Color3B(255, 255, 255));
    level_label->setScale(avg);
    addChild(level_label, 8);

    for (int k = 0; k < n; ++k) {
        covers[k] = eng::Sprite::create("FindObj_Wood_Top.png");
        covers[k]->setScale(avg * cover_scale);
        // Cards use this same anchor, so a card and its cover line up when both are placed at the
        // same point.
        covers[k]->setAnchorPoint(eng::Vec2(0.69f, 0.53f));
        board->addChild(covers[k], 7);
        frames[k] = eng::Sprite::create("FindObj_Wood-Frame.png");
        frames[k]->setScale(avg * cover_scale);
        frames[k]->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        board->addChild(frames[k], 3);
    }
    for (int k = 0; k < n; ++k) {
        char file[32];
        // With n = 8, half is 4: k = 0 and k = 4 both load picture 1, and k = 3 and k = 7 both
        // load picture 4.
        std::snprintf(file, sizeof file, kCardPicture, k < half ? k + 1 : k - half + 1);
        cards[k] = eng::Sprite::create(file);
        const float start = k < half ? table.lowCardScale : table.highCardScale;
        cards[k]->setScaleX(start * sx);
        cards[k]->setScaleY(start * sy);
        // The tag equals the index, so a card sprite leads straight back to its entries in the
        // arrays.
        cards[k]->setTag(k);
        cards[k]->setAnchorPoint(eng::Vec2(0.69f, 0.53f));
        // At z 15 a card lies above its cover at 7 and its frame at 3 once it is shown.
        board->addChild(cards[k], 15);
        cards[k]->runAction(eng::Hide::create());
    }

    // This must come before the loop below, which reads card_slots.
    shuffleSlots(n);
    for (int k = 0; k < n; ++k) {
        // Slot numbers are 1-based; slot 1 is the table's first entry.
        const int* slot = table.slots[card_slots[k] - 1];
        const eng::Vec2 p(float(slot[0]) * sx, float(slot[1]) * sy);
        cards[k]->setPosition(p);
        covers[k]->setPosition(p);
        frames[k]->setPosition(p);
    }

    // Levels 1 to 3 wait half a second and then grow from 0 to full size in one second. Later
    // levels already stand at 1, so the same action changes nothing visible.
    board->runAction(eng::Sequence::create({eng::DelayTime::create(0.5f), eng::ScaleTo::create(1.0f, 1.f, 1.f)}));
    if (table.level <= 2) {
        const eng::Vec2 a = covers[1]->getAnchorPoint();
        log.debug("%f , %f", double(a.x), double(a.y));
    }
}

// Fisher-Yates from the top down, through the engine's random source.
void Find_the_objects::shuffleSlots(int n) {
    for (int i = 0; i < n; ++i)
        slot_order[i] = i;
    // Each round swaps a random entry from 0..m-1 into place m-1 and never touches it again, so
    // every slot is dealt exactly once. Ending at m = 1 keeps the modulus from reaching zero. From
    // 0, 1, 2 with m = 3 and j = 0 the order becomes 2, 1, 0.
    for (int m = n; m >= 1; --m) {
        const int j = int(arc4random() % uint32_t(m));
        const int t = slot_order[m - 1];
        slot_order[m - 1] = slot_order[j];
        slot_order[j] = t;
    }
    for (int k = 0; k < n; ++k) {
        // The shift turns 0..n-1 into slot numbers 1..n, which buildLevel lowers by one again when
        // it reads the table.
        slot_order[k] += 1;
        card_slots[k] = slot_order[k];
    }
}

int Find_the_objects::builtLevel() const {
    // The lowest flagged level wins. The result is 0 when no board was built, as on the empty
    // level 7.
    for (int at = 0; at < kLevels; ++at)
        if (level_flags[at] == 1) return at + 1;
    return 0;
}

eng::Scene* pairsScene() { return Find_the_objects::scene(); }
