// The salon's tool panel: the reset of every item, page turns, selection of a tool or
// a dye bottle, the end of a stroke, and the drop shadows.
#include "engine/Engine.h"
#include "salon/HairSalon.h"
#include "salon/SalonGeometry.h"

using salon::DesignScale;

namespace {
struct Slot {
    double x, y;
};
// Entry i belongs to toolSprites[i], in design units that d.point converts. Slots on different
// pages nearly coincide (tools 0 and 3 both have x 113), so only visibility tells which of them a
// tap means.
constexpr Slot kToolSlots[HairSalon::kToolCount] = {{113, 176}, {397, 109}, {683, 126}, {113, 187},
                                                    {370, 175}, {645, 175}, {150, 165}, {400, 165},
                                                    {175, 175}, {417, 190}, {627, 190}, {627, 165}};

// Tools shown on pages 1 to 4, first item (selected on arrival) first.
constexpr int kPageTools[4][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 11}, {8, 9, 10}};

// Parking takes an accessory out of sight by position alone and leaves its visibility untouched,
// so placing it at a finger point again is enough to bring it back.
const eng::Vec2 kHintHandPark(4545654, 564654);
const eng::Vec2 kShampooHandPark(645564, 564564);
const eng::Vec2 kFaceTowelPark(64445564, 5645464);
const eng::Vec2 kShowerHeadPark(4545, 564564);
const eng::Vec2 kShowerParticlePark(545, 5645464);
const eng::Vec2 kDryerParticlePark(4545, 564564);
const eng::Vec2 kOilParticlePark(4545, 564564);
const eng::Vec2 kBrushDotPark(454564, 5454);

// Swings between -10 and 10 degrees, one second each way, and never finishes. A running action
// therefore marks the selected item: Check_Shadow hides its shadow and touchesEnded refuses to
// select it again. Only stopAllActions ends it.
void wiggle(eng::Node* n) {
    n->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::RotateTo::create(1.0f, -10), eng::RotateTo::create(1.0f, 10)})));
}
// The target height is fixed from the node's position at the moment of the call, so the node must
// already stand in its slot.
void lift(eng::Node* n, float dy) {
    n->runAction(eng::MoveTo::create(0.3f, eng::Vec2(n->getPositionX(), n->getPositionY() + dy)));
}
// Puts the swing's pivot below the middle. The position stays the same, so an upright picture also
// jumps up by a fifth of its height: 20 units for one 100 units tall. ResetAllFlag restores the
// centre anchor.
void grip(eng::Node* n) { n->setAnchorPoint(eng::Vec2(0.5f, 0.3f)); }
} // namespace

void HairSalon::parkAccessories() {
    shampooHand->setPosition(kShampooHandPark);
    faceTowel->setPosition(kFaceTowelPark);
    showerHead->setPosition(kShowerHeadPark);
    showerParticle->setPosition(kShowerParticlePark);
    dryerParticle->setPosition(kDryerParticlePark);
    oilParticle->setPosition(kOilParticlePark);
}

// Returns the panel to a state with nothing selected; the callers then switch on one item. It
// leaves toolPage, dyeColour, toolUsed and the shadows' visibility alone, so Check_Shadow has to
// run once the new selection is made.
void HairSalon::ResetAllFlag() {
    const DesignScale d = DesignScale::now();
    eng::AudioEngine::getInstance()->stopAllEffects();

    // The hint sequence may be stopped between its Show and Hide steps, so the hand is hidden
    // explicitly. Setting hintPending lets ShowHint play again.
    hintHand->stopAllActions();
    hintHand->setPosition(kHintHandPark);
    hintHand->setVisible(false);
    hintPending = 1;

    parkAccessories();

    // Actions stop before anything is repositioned; a lift still in progress would otherwise pull
    // the item away from its slot again.
    for (eng::Sprite* tool : toolSprites) {
        tool->stopAllActions();
        tool->setRotation(0);
    }
    for (int i = 0; i < kBottleCount; ++i) {
        bottleLiquids[i]->stopAllActions();
        bottleOverlays[i]->stopAllActions();
    }

    for (int i = 0; i < kToolCount; ++i)
        toolSprites[i]->setPosition(d.point(kToolSlots[i].x, kToolSlots[i].y));
    // Six columns, 115 design units apart: bottle 8 gives 8 % 6 = 2, so x = 93 + 230 = 323, the
    // same place as bottle 2. Pages 5 and 6 never show both.
    for (int i = 0; i < kBottleCount; ++i) {
        // Bottles k and k + 6 share a slot.
        eng::Vec2 slot = d.point(93 + 115 * (i % 6), 155);
        bottleLiquids[i]->setPosition(slot);
        bottleOverlays[i]->setPosition(slot);
    }
    for (int i = 0; i < kToolCount; ++i) {
        eng::Sprite* tool = toolSprites[i];
        // The shower keeps the anchor it was made with.
        if (i != 2) {
            tool->setRotation(0);
            tool->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        }
    }
    for (int i = 0; i < kBottleCount; ++i) {
        for (eng::Sprite* s : {bottleLiquids[i], bottleOverlays[i]}) {
            s->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            s->setRotation(0);
        }
    }
    // Shadows are placed last because they derive from the final slot positions. With a centred
    // anchor, half the picture's height down is its bottom edge.
    for (int i = 0; i < kToolCount; ++i) {
        eng::Sprite* tool = toolSprites[i];
        toolShadows[i]->setPosition(tool->getPositionX(), tool->getPositionY() - tool->getContentSize().height / 2);
    }
    for (int i = 0; i < kBottleCount; ++i) {
        eng::Sprite* b = bottleOverlays[i];
        bottleShadows[i]->setPosition(b->getPositionX(), b->getPositionY() - b->getContentSize().height / 2);
    }

    shampooOn = towelOn = showerOn = oilOn = scissorsOn = blowerOn = combOn = 0;
    straightenerOn = curlerOn = softCurlerOn = trimmerOn = colourOn = razorOn = 0;
}

// Visibility is copied first, then withdrawn for items with a running action, since a lifted item
// casts no shadow. One loop serves tools and bottles only because kToolCount and kBottleCount are
// equal.
void HairSalon::Check_Shadow() {
    for (int i = 0; i < kToolCount; ++i) {
        toolShadows[i]->setVisible(toolSprites[i]->isVisible());
        bottleShadows[i]->setVisible(bottleLiquids[i]->isVisible());
        if (toolSprites[i]->numberOfRunningActions() > 0) toolShadows[i]->setVisible(false);
        if (bottleLiquids[i]->numberOfRunningActions() > 0) bottleShadows[i]->setVisible(false);
    }
}

void HairSalon::RemoveChildBubble(eng::Node* node) {
    if (node) bubbleBatch->removeChild(node, true);
}

void HairSalon::RemoveChildDrop(eng::Node* node) {
    if (node) dropBatch->removeChild(node, true);
}

// Walks a copy of each child list, because removing a child changes the list itself. The upper
// bound is exclusive: with bubbleTag at 5003, tags 5000 to 5002 go. Children with tags outside the
// range stay.
void HairSalon::removeAllBubblesAndDrops() {
    // Every tag issued this visit; the counters keep their values.
    for (eng::Node* n : std::vector<eng::Node*>(bubbleBatch->getChildren()))
        if (n->getTag() >= kFirstBubbleTag && n->getTag() < bubbleTag) RemoveChildBubble(n);
    for (eng::Node* n : std::vector<eng::Node*>(dropBatch->getChildren()))
        if (n->getTag() >= kFirstDropTag && n->getTag() < dropTag) RemoveChildDrop(n);
}

void HairSalon::showPage(int page, bool shown) {
    if (page >= 1 && page <= 4) {
        for (int i : kPageTools[page - 1])
            toolSprites[i]->setVisible(shown);
    } else if (page == 5 || page == 6) {
        // Page 5 covers bottles 0 to 5 and page 6 covers 6 to 11. Liquid and overlay switch
        // together, as they form one bottle.
        for (int i = (page - 5) * 6; i < (page - 4) * 6; ++i) {
            bottleLiquids[i]->setVisible(shown);
            bottleOverlays[i]->setVisible(shown);
        }
    }
}

// Expects ResetAllFlag to have run: it sets one flag without clearing the others, and lifts from
// the slot position.
void HairSalon::selectFirstItemOfPage(int page) {
    const DesignScale d = DesignScale::now();
    if (page >= 1 && page <= 4) {
        // Must follow the first column of kPageTools: page 3 sets scissorsOn and animates tool 6,
        // the scissors.
        static unsigned char HairSalon::*const kFirstFlags[4] = {&HairSalon::shampooOn, &HairSalon::oilOn,
                                                                 &HairSalon::scissorsOn, &HairSalon::straightenerOn};
        this->*kFirstFlags[page - 1] = 1;
        eng::Sprite* tool = toolSprites[kPageTools[page - 1][0]];
        wiggle(tool);
        lift(tool, d.posy);
        grip(tool);
    } else if (page == 5 || page == 6) {
        int i = (page - 5) * 6;
        colourOn = 1;
        for (eng::Sprite* s : {bottleLiquids[i], bottleOverlays[i]}) {
            wiggle(s);
            lift(s, d.posy);
            grip(s);
        }
        const eng::Color3B& c = bottleLiquids[i]->getColor();
        dyeColour[0] = c.r;
        dyeColour[1] = c.g;
        dyeColour[2] = c.b;
    }
}

// The caller keeps the page in range, turning forward only from pages 1 to 5 and back only from 2
// to 6, and calls Check_Shadow afterwards.
void HairSalon::turnPage(int delta) {
    const DesignScale d = DesignScale::now();
    // Comes before the click sound, because the reset stops all effects and would cut it off.
    ResetAllFlag();
    eng::AudioEngine::getInstance()->playEffect("tap button.mp3");
    removeAllBubblesAndDrops();

    eng::Sprite* pressed = delta > 0 ? nextButton : prevButton;
    eng::Sprite* other = delta > 0 ? prevButton : nextButton;
    // While this 0.3 second press runs, touchesEnded ignores further taps on the same button.
    pressed->runAction(
        eng::Sequence::create({eng::ScaleTo::create(0.15f, 0.9f * d.s), eng::ScaleTo::create(0.15f, d.s)}));
    // Any turn makes the opposite direction possible again, so 1 to 2 brings back the previous
    // button. The checks at the end hide whichever button has no page left.
    other->setVisible(true);

    int from = toolPage;
    toolPage += delta;
    showPage(from, false);
    showPage(toolPage, true);
    selectFirstItemOfPage(toolPage);
    if (toolPage == 6) nextButton->setVisible(false);
    if (toolPage == 1) prevButton->setVisible(false);
}

// Clearing toolUsed lets the next touch count as a panel tap again. The item flags are untouched,
// so the same tool works on the next stroke.
void HairSalon::endStroke() {
    const DesignScale d = DesignScale::now();
    parkAccessories();
    toolUsed = 0;
    soundArmed = 1;
    // Ends the looped tool sound.
    eng::AudioEngine::getInstance()->stopAllEffects();
    brushDot->setScale(d.s);
    brushDot->setPosition(kBrushDotPark);
}

void HairSalon::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    eng::Touch* touch = followedTouch(touches);
    // Another finger's release must not end the stroke or press anything.
    if (!touch) return;
    m_touchDown = false;
    const DesignScale d = DesignScale::now();
    eng::Vec2 p = convertTouchToNodeSpace(touch);

    reorderChild(showerHead, 1009);
    menuButtonMenu->setPosition(d.point(80, 960));
    engLog("ccp(%0.2f*POSX, %0.2f*POSY);", p.x, p.y);
    // Ends the dryer's flutter; each strand keeps the picture it shows.
    for (size_t i = 0; i < backCount(); ++i)
        BackHair[i]->stopAllActions();
    for (size_t i = 0; i < frontCount(); ++i)
        FrontHair[i]->stopAllActions();

    // A touch during which a tool acted is never also a tap on the panel.
    if (!toolUsed && nextButton->boundingBox().containsPoint(p) && nextButton->numberOfRunningActions() == 0 &&
        toolPage <= 5 && nextButton->isVisible()) {
        turnPage(+1);
    } else if (!toolUsed && prevButton->boundingBox().containsPoint(p) && prevButton->numberOfRunningActions() == 0 &&
               toolPage >= 2 && prevButton->isVisible()) {
        turnPage(-1);
    } else {
        // Stays -1 when nothing is hit. If toolUsed is set, both button tests and both searches
        // are skipped, so control falls through to endStroke.
        int tool = -1;
        for (int i = 0; i < kToolCount && !toolUsed; ++i) {
            eng::Sprite* t = toolSprites[i];
            if (t->boundingBox().containsPoint(p) && t->numberOfRunningActions() == 0 && t->isVisible()) {
                tool = i;
                break;
            }
        }
        int bottle = -1;
        // Bottles are searched only when no tool was hit. The liquid alone is tested, since its
        // overlay shares its slot and visibility.
        for (int i = 0; tool < 0 && i < kBottleCount && !toolUsed; ++i) {
            eng::Sprite* b = bottleLiquids[i];
            if (b->boundingBox().containsPoint(p) && b->numberOfRunningActions() == 0 && b->isVisible()) {
                bottle = i;
                break;
            }
        }
        if (tool >= 0) {
            ResetAllFlag();
            eng::AudioEngine::getInstance()->playEffect("tap button.mp3");
            // Indexed like toolSprites, so the order must match: tapping tool 4 sets combOn and
            // tool 5 sets blowerOn.
            static unsigned char HairSalon::*const kFlags[kToolCount] = {
                &HairSalon::shampooOn,      &HairSalon::towelOn,  &HairSalon::showerOn,     &HairSalon::oilOn,
                &HairSalon::combOn,         &HairSalon::blowerOn, &HairSalon::scissorsOn,   &HairSalon::trimmerOn,
                &HairSalon::straightenerOn, &HairSalon::curlerOn, &HairSalon::softCurlerOn, &HairSalon::razorOn};
            this->*kFlags[tool] = 1;
            eng::Sprite* t = toolSprites[tool];
            wiggle(t);
            lift(t, d.posy);
            t->setRotation(0);
            toolShadows[tool]->setVisible(false);
            if (tool != 2) {
                grip(t);
            } else {
                // The shower is raised further; both moves run together.
                lift(t, 35 * d.posy);
            }
        } else if (bottle >= 0) {
            ResetAllFlag();
            eng::AudioEngine::getInstance()->playEffect("tap button.mp3");
            eng::Sprite* liquid = bottleLiquids[bottle];
            eng::Sprite* glass = bottleOverlays[bottle];
            wiggle(liquid);
            wiggle(glass);
            colourOn = 1;
            // The liquid sprite's tint is the source of the dye colour, so recolouring a bottle
            // changes what it dyes.
            const eng::Color3B& c = liquid->getColor();
            dyeColour[0] = c.r;
            dyeColour[1] = c.g;
            dyeColour[2] = c.b;
            liquid->setRotation(0);
            glass->setRotation(0);
            grip(liquid);
            grip(glass);
            bottleShadows[bottle]->setVisible(false);
        } else {
            // A tap elsewhere (or the end of a stroke): the selection stays.
            endStroke();
            return;
        }
    }
    // Needed after a page turn as well as a selection: showPage changes the items' visibility but
    // not their shadows'.
    Check_Shadow();
}
