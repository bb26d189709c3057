#pragma once
// A window-sized node that can take touches and the back key.
// - Its position stays its bottom-left corner; it scales and rotates about its
//   anchor point (default centre).
// - setTouchEnabled registers (while running) or unregisters the layer; switching it
//   off in the middle of a touch drops that touch's remaining phases for the layer.
// - Touch mode AllAtOnce (default) registers it as a standard multi-touch handler at
//   its priority (default 0); OneByOne as a targeted handler with its priority and
//   swallow flag.
// - setKeypadEnabled(true) makes keyBackClicked() receive every back-key press.
#include "engine/Node.h"
#include "engine/TouchDelegate.h"

namespace eng {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate {
public:
    static Layer* create();
    // Drops any registration still naming this layer (one made without an owner).
    ~Layer() override;
    bool init() override;
    const char* typeName() const override { return "Layer"; }

    virtual void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchMode(TouchMode m);
    TouchMode getTouchMode() const { return m_touchMode; }
    void setTouchPriority(int p);
    int getTouchPriority() const { return m_touchPriority; }
    void setSwallowsTouches(bool s) { m_swallows = s; }
    bool isSwallowsTouches() const { return m_swallows; }
    // Registers the layer with the touch dispatcher as its mode says; overridable.
    virtual void registerWithTouchDispatcher();

    virtual void setKeypadEnabled(bool on);
    bool isKeypadEnabled() const { return m_keypadEnabled; }
    // The back key; the default does nothing.
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;

protected:
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    bool m_swallows = true;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
};

// A layer filled with one colour (0-255 opacity).
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color3B& c, uint8_t opacity);
    static LayerColor* create(const Color3B& c, uint8_t opacity, float w, float h);
    bool initWithColor(const Color3B& c, uint8_t opacity, float w, float h);
    bool init() override { return initWithColor(Color3B(0, 0, 0), 0, -1, -1); }
    const char* typeName() const override { return "LayerColor"; }
};

} // namespace eng
