#pragma once
// A fresh host session for a game scene's tests, with what the activities' fixtures
// share: opening a scene and finding its layer, touches given in a layer's own
// coordinates (each goes through the layer's transform to the window and back through
// the real touch path, as a finger's would), and look-ups on the recorded effects, the
// store and the pictures shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HostSession.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"

// The running scene's layer of type T, null when it has none.
template <class T> T* runningLayer() {
    eng::Scene* s = eng::Director::getInstance()->getRunningScene();
    if (!s) return nullptr;
    for (eng::Node* n : s->getChildren())
        if (auto* t = dynamic_cast<T*>(n)) return t;
    return nullptr;
}

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = std::make_unique<host::HostSession>(options());
        session->surface();
        session->tick();
    }
    void TearDown() override { session.reset(); }
    // The session's options; a fixture that needs others overrides this.
    virtual host::SessionOptions options() const { return host::SessionOptions(); }

    template <class T> static T* running() { return runningLayer<T>(); }
    // Replaces the running scene with a new one of T and returns its layer after a frame.
    template <class T> T* open() {
        eng::Director::getInstance()->replaceScene(T::scene());
        session->tick();
        T* layer = running<T>();
        EXPECT_NE(layer, nullptr);
        return layer;
    }

    // Children of `parent` of type T.
    template <class T> static std::vector<T*> childrenOf(const eng::Node* parent) {
        std::vector<T*> out;
        for (eng::Node* n : parent->getChildren())
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
        return out;
    }

    // A point of the layer to the window point a finger touches.
    static eng::Vec2 toWindow(const eng::Node* layer, eng::Vec2 p) { return layer->convertToWorldSpace(p); }
    void down(const eng::Node* layer, eng::Vec2 p, int id = 0) {
        const eng::Vec2 w = toWindow(layer, p);
        session->down(id, w.x, w.y);
    }
    void move(const eng::Node* layer, eng::Vec2 p, int id = 0) {
        const eng::Vec2 w = toWindow(layer, p);
        session->move(id, w.x, w.y);
    }
    void up(const eng::Node* layer, eng::Vec2 p, int id = 0) {
        const eng::Vec2 w = toWindow(layer, p);
        session->up(id, w.x, w.y);
    }
    void tap(const eng::Node* layer, eng::Vec2 p) {
        const eng::Vec2 w = toWindow(layer, p);
        session->tap(w.x, w.y);
    }
    // The centre of a node as drawn (any depth), in window coordinates.
    static eng::Vec2 drawnCentre(const eng::Node* n) {
        const eng::Rect box = host::HostSession::worldBox(n);
        return eng::Vec2(box.getMidX(), box.getMidY());
    }
    void tapWindow(eng::Vec2 w) { session->tap(w.x, w.y); }
    void tapCentre(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        tapWindow(drawnCentre(node));
    }

    // Audio calls recorded from `from` on.
    size_t audioMark() const { return eng::AudioEngine::getInstance()->calls().size(); }
    // playEffect files since `from`.
    std::vector<std::string> effectsSince(size_t from = 0) const {
        std::vector<std::string> out;
        const auto& calls = eng::AudioEngine::getInstance()->calls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].call == "playEffect") out.push_back(calls[i].file);
        return out;
    }
    size_t played(const std::string& file, size_t from = 0) const {
        auto e = effectsSince(from);
        return size_t(std::count(e.begin(), e.end(), file));
    }
    static bool stored(const std::string& key) { return eng::UserDefault::getInstance()->getBoolForKey(key, false); }
    static std::string image(const eng::Node* n) {
        auto* s = dynamic_cast<const eng::Sprite*>(n);
        return s ? s->getImageFile() : std::string();
    }

    std::unique_ptr<host::HostSession> session;
};
