/*
 * Tracks one touch from item to item and decides at its end whether to fire. touchBegan claims the
 * touch and highlights an item, touchMoved shifts the highlight with the finger, and touchEnded
 * returns to Waiting before it tests travel and height. The create variants all end in
 * createWithArray.
 */
#include "shell/PassThroughMenu.h"

#include "core/GameState.h"
#include "engine/Engine.h"

PassThroughMenu* PassThroughMenu::create(eng::MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    PassThroughMenu* menu = createWithItems(item, args);
    va_end(args);
    return menu;
}

PassThroughMenu* PassThroughMenu::createWithItems(eng::MenuItem* item, va_list args) {
    std::vector<eng::MenuItem*> items;
    // The null terminator is what ends the loop; without it va_arg reads past the arguments. A
    // null first item gives an empty list.
    for (eng::MenuItem* i = item; i; i = va_arg(args, eng::MenuItem*))
        items.push_back(i);
    return createWithArray(items);
}

PassThroughMenu* PassThroughMenu::createWithArray(const std::vector<eng::MenuItem*>& items) {
    return eng::createZeroFilled<PassThroughMenu>(items);
}

void PassThroughMenu::registerWithTouchDispatcher() {
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false, this);
}

// isVisible tells only of the node itself, so a hidden ancestor has to be looked for up the parent
// chain.
bool PassThroughMenu::shownUpToScene() const {
    for (const eng::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool PassThroughMenu::touchBegan(eng::Touch* t, eng::Event*) {
    touchPoint = t->getLocation();
    beganX = touchPoint.x;
    // While one touch is tracked, a second finger is refused and cannot take over the selected
    // item.
    if (m_state != State::Waiting || !shownUpToScene()) return false;
    m_selectedItem = itemForTouch(t);
    if (!m_selectedItem) return false;
    m_selectedItem->selected();
    m_state = State::TrackingTouch;
    return true;
}

void PassThroughMenu::touchMoved(eng::Touch* t, eng::Event*) {
    touchPoint = t->getLocation();
    movedX = touchPoint.x;
    if (m_state != State::TrackingTouch) engLog("[Menu ccTouchMoved] -- invalid state");
    eng::MenuItem* current = itemForTouch(t);
    // Off every item, current is null: the highlight goes but tracking continues, so the finger
    // can slide onto another item and fire that one.
    if (current == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = current;
    if (m_selectedItem) m_selectedItem->selected();
}

void PassThroughMenu::touchEnded(eng::Touch* t, eng::Event*) {
    endPoint = t->getLocation();
    endedX = endPoint.x;
    if (m_state != State::TrackingTouch) engLog("[Menu ccTouchEnded] -- invalid state");
    eng::MenuItem* item = m_selectedItem;
    m_selectedItem = nullptr;
    m_state = State::Waiting;
    // The finger may have left every item on the way: then there is nothing to fire.
    if (!item) return;
    item->unselected();

    // Signed differences on purpose: an end on the far side of the start from the last
    // move always passes.
    bool fire;
    // Start 100, last move 106 and end 108 give 8, which fires; an end at 112 gives 12 and does
    // not.
    if (movedX > beganX)
        fire = endedX - beganX < kTapSlop;
    else if (movedX < beganX)
        fire = beganX - endedX < kTapSlop;
    else
        fire = true;
    // The band scales with the screen: at a POSY of 1.5 it runs from 225 to 1230.
    const float sy = POSY();
    if (!fire || endPoint.y < kBandBottom * sy || endPoint.y > kBandTop * sy) return;
    // The callback may replace the scene or drop this menu; keep both alive through it.
    item->retain();
    retain();
    item->activate();
    release();
    item->release();
}

void PassThroughMenu::touchCancelled(eng::Touch*, eng::Event*) {
    if (m_state != State::TrackingTouch) engLog("[Menu ccTouchCancelled] -- invalid state");
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = nullptr;
    m_state = State::Waiting;
}
