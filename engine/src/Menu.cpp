/*
 * Turns a single touch into the press of a menu item. touchBegan picks and highlights an item and
 * moves the state from Waiting to TrackingTouch, touchMoved shifts the highlight as the finger
 * crosses items, and touchEnded activates the item or touchCancelled drops it. m_state and
 * m_selectedItem carry the gesture between these calls, and further touches are refused until it
 * is over. The align methods lay the children out in a centred row or column.
 */
#include "engine/Menu.h"

#include "CreateSupport.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/TouchDispatcher.h"

namespace eng {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::create(MenuItem* item) {
    return createWithArray(item ? std::vector<MenuItem*>{item} : std::vector<MenuItem*>{});
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithArray(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createWith<Menu>([&](Menu* m) { return m->initWithArray(items); });
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    // These fields must be set before setTouchEnabled below, which registers with them at once if
    // the menu is already running.
    m_touchPriority = kMenuPriority;
    m_touchMode = TouchMode::OneByOne;
    m_swallows = true;
    m_enabled = true;
    m_state = State::Waiting;
    m_selectedItem = nullptr;
    setCascadeOpacityEnabled(true);
    const Size win = Director::getInstance()->getWinSize();
    // Item positions count from the window's centre: in a 480 by 320 window, under an unmoved
    // parent, an item at (0, 0) shows at (240, 160).
    setPosition(Vec2(win.width / 2, win.height / 2));
    for (MenuItem* item : items)
        if (item) addChild(item, 0);
    setTouchEnabled(true);
    return true;
}

// Registers as a targeted delegate whatever the touch mode, because tracking follows one touch
// from start to end.
void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, m_swallows, this);
}

MenuItem* Menu::itemForTouch(Touch* t) {
    if (!t) return nullptr;
    const Vec2 world = t->getLocation();
    // Topmost first: the reverse of drawing order.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        // Children that are disabled, hidden or no menu items are passed over, so an item beneath
        // them can still take the touch.
        MenuItem* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isEnabled() || !item->isShownInTree()) continue;
        if (item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* t, Event* e) {
    (void)e;
    if (m_state != State::Waiting || !m_enabled || !m_running || !isShownInTree()) return false;
    MenuItem* item = itemForTouch(t);
    if (!item) return false;
    m_selectedItem = item;
    item->selected();
    m_state = State::TrackingTouch;
    return true;
}

void Menu::touchMoved(Touch* t, Event* e) {
    (void)e;
    if (m_state != State::TrackingTouch) return;
    MenuItem* item = itemForTouch(t);
    // Off every item, item is null and nothing stays highlighted, yet tracking goes on, so sliding
    // back selects again.
    if (item == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = item;
    if (item) item->selected();
}

void Menu::touchEnded(Touch* t, Event* e) {
    (void)e;
    if (m_state != State::TrackingTouch) return;
    MenuItem* item = m_selectedItem;
    // Back to waiting before the callback, which may remove this menu or start a new touch.
    m_state = State::Waiting;
    m_selectedItem = nullptr;
    if (!item) return;
    // The callback may drop the other references to the menu or the item, and both are still used
    // after it.
    retain();
    item->retain();
    item->unselected();
    // Fires only when the finger is still on the item where it lifts.
    if (itemForTouch(t) == item) item->activate();
    item->release();
    release();
}

void Menu::touchCancelled(Touch* t, Event* e) {
    (void)t;
    (void)e;
    if (m_state != State::TrackingTouch) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = nullptr;
    m_state = State::Waiting;
}

// Ends a gesture in progress before the menu is unregistered. Otherwise the state would stay at
// TrackingTouch and touchBegan would refuse touches when the menu enters again.
void Menu::onExit() {
    if (m_state == State::TrackingTouch) {
        if (m_selectedItem) m_selectedItem->unselected();
        m_selectedItem = nullptr;
        m_state = State::Waiting;
    }
    Layer::onExit();
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starting at -padding cancels the padding counted after the last item. Widths 40 and 60 with
    // padding 10 give 110, so x starts at -55 and the centres land at -35 and 25.
    float width = -padding;
    for (Node* c : m_children)
        width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width / 2;
    for (Node* c : m_children) {
        const float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float height = -padding;
    for (Node* c : m_children)
        height += c->getContentSize().height * c->getScaleY() + padding;
    // Runs from the top edge down, so the first child is highest: two heights of 20 with padding
    // 10 put the centres at 15 and -15.
    float y = height / 2;
    for (Node* c : m_children) {
        const float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

// Cascading carries the menu's opacity to its items and their pictures when drawn.
void Menu::setOpacity(uint8_t o) { Layer::setOpacity(o); }

} // namespace eng
