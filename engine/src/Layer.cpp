/*
 * Ties touch and back-key registration to the time a layer spends in the running scene. The
 * setters store the wish and act at once only on a running layer; otherwise onEnter registers from
 * the stored flags and onExit unregisters. Since a registration retains its layer, leaving the
 * scene is also what lets the layer be freed. LayerColor adds a colour, an opacity and an optional
 * size.
 */
#include "engine/Layer.h"

#include "CreateSupport.h"
#include "engine/Director.h"
#include "engine/KeypadDispatcher.h"
#include "engine/TouchDispatcher.h"

namespace eng {

Layer* Layer::create() { return createZeroFilled<Layer>(); }

Layer::~Layer() {
    // Registrations with this layer as owner retain it, so only ownerless ones can
    // still name it here; forget them rather than leave a dangling delegate.
    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    if (d && d->isRegistered(static_cast<Ref*>(this))) d->removeDelegate(static_cast<Ref*>(this));
}

// Makes the layer as large as the window with its origin corner at the position. The centred
// anchor then serves scaling and rotation without shifting the layer.
bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(Vec2(0, 0));
    return true;
}

// The casts select the delegate base for the chosen mode. Removal later goes through the Ref
// pointer, so it works the same for both kinds.
void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    if (m_touchMode == TouchMode::AllAtOnce)
        d->addStandardDelegate(static_cast<StandardTouchDelegate*>(this), m_touchPriority, this);
    else
        d->addTargetedDelegate(static_cast<TargetedTouchDelegate*>(this), m_touchPriority, m_swallows, this);
}

namespace {
void unregisterTouches(Layer* l) {
    Director::getInstance()->getTouchDispatcher()->removeDelegate(static_cast<Ref*>(l));
}
} // namespace

void Layer::setTouchEnabled(bool on) {
    if (m_touchEnabled == on) return;
    m_touchEnabled = on;
    if (!m_running) return;
    if (on)
        registerWithTouchDispatcher();
    else
        unregisterTouches(this);
}

// The mode matters at registration, so a live layer has to be taken out and registered anew.
void Layer::setTouchMode(TouchMode m) {
    if (m_touchMode == m) return;
    m_touchMode = m;
    if (m_touchEnabled && m_running) {
        unregisterTouches(this);
        registerWithTouchDispatcher();
    }
}

// A live registration gets its new priority in place; otherwise the stored value waits for the
// next registration.
void Layer::setTouchPriority(int p) {
    if (m_touchPriority == p) return;
    m_touchPriority = p;
    if (m_touchEnabled && m_running)
        Director::getInstance()->getTouchDispatcher()->setPriority(p, static_cast<Ref*>(this));
}

void Layer::setKeypadEnabled(bool on) {
    if (m_keypadEnabled == on) return;
    m_keypadEnabled = on;
    if (!m_running) return;
    KeypadDispatcher* k = Director::getInstance()->getKeypadDispatcher();
    if (on)
        k->addDelegate(this);
    else
        k->removeDelegate(this);
}

void Layer::onEnter() {
    // Registered before the children: among equal priorities the later-registered
    // handler is served first, so children come before their parent.
    if (m_touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
    if (m_keypadEnabled) Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
}

// Input stops before the children exit. The enabled flags stay set, so a later onEnter registers
// the layer again.
void Layer::onExit() {
    if (m_touchEnabled) unregisterTouches(this);
    if (m_keypadEnabled) Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    Node::onExit();
}

// --- LayerColor -----------------------------------------------------------------

LayerColor* LayerColor::create(const Color3B& c, uint8_t opacity) { return create(c, opacity, -1.f, -1.f); }

LayerColor* LayerColor::create(const Color3B& c, uint8_t opacity, float w, float h) {
    return createWith<LayerColor>([&](LayerColor* l) { return l->initWithColor(c, opacity, w, h); });
}

bool LayerColor::initWithColor(const Color3B& c, uint8_t opacity, float w, float h) {
    if (!Layer::init()) return false;
    setColor(c);
    setOpacity(opacity);
    // A negative width or height, as the shorter create passes, keeps the window size from
    // Layer::init.
    if (w >= 0 && h >= 0) setContentSize(Size(w, h));
    return true;
}

} // namespace eng
