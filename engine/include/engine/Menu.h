#pragma once
// A layer of menu items. It is a targeted touch handler at priority kMenuPriority
// (-128) that swallows: it claims a touch that begins on a shown, enabled item
// (the menu itself visible and running), highlights the item under the finger while
// it moves, and activates the item under the finger at touch end. A new Menu stands
// at the window centre; place it with setPosition. Subclasses may override the touch
// phases (the protected state is theirs to use).
#include <initializer_list>
#include <vector>

#include "engine/Layer.h"

namespace eng {
class MenuItem;

class Menu : public Layer {
public:
    static constexpr int kMenuPriority = -128;
    static Menu* create();
    static Menu* create(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* create(std::initializer_list<MenuItem*> items);
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);
    const char* typeName() const override { return "Menu"; }

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* t, Event* e) override;
    void touchMoved(Touch* t, Event* e) override;
    void touchEnded(Touch* t, Event* e) override;
    void touchCancelled(Touch* t, Event* e) override;
    void onExit() override;

    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    // Lays the items out side by side, centred on the menu's origin, with `padding`
    // design units between neighbours.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }
    void alignItemsVerticallyWithPadding(float padding);
    void setOpacity(uint8_t o) override;

protected:
    enum class State { Waiting, TrackingTouch };
    // The shown, enabled item under the touch, topmost first; null when none.
    MenuItem* itemForTouch(Touch* t);
    State m_state = State::Waiting;
    MenuItem* m_selectedItem = nullptr;
    bool m_enabled = true;
};
} // namespace eng
