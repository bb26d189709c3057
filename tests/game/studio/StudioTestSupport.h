#pragma once
// The dress-up and makeup scenes in a fresh host session. Both layers are drawn at
// 1.1 x 0.85 around the window centre, so every tap below goes from the layer's own
// coordinates through its transform to the window and back through the real touch path.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HostSession.h"
#include "core/GameState.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "studio/DressUp.h"
#include "studio/Dressup_paging.h"
#include "studio/MakeupView.h"

// Resting place of hair-strip thumbnail i in either scene's layer (content offset 0).
inline eng::Vec2 backHairThumb(int i) { return eng::Vec2(100.f + 150.f * float(i - 1), 299.f + 70.f); }
inline eng::Vec2 frontHairThumb(int i) { return eng::Vec2(100.f + 150.f * float(i - 1), 140.f + 70.f); }

class StudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = std::make_unique<host::HostSession>();
        session->surface();
        session->tick();
    }
    void TearDown() override { session.reset(); }

    template <class T> static T* running() {
        eng::Scene* s = eng::Director::getInstance()->getRunningScene();
        if (!s) return nullptr;
        for (eng::Node* n : s->getChildren())
            if (auto* t = dynamic_cast<T*>(n)) return t;
        return nullptr;
    }

    // Replaces the running scene with a new one of T and returns its layer after a frame.
    template <class T> T* open() {
        eng::Director::getInstance()->replaceScene(T::scene());
        session->tick();
        T* layer = running<T>();
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    DressUp* openDressUp() { return dress = open<DressUp>(); }
    MakeupView* openMakeup() { return makeup = open<MakeupView>(); }

    // Design point of the layer to the window point a finger touches.
    static eng::Vec2 toWorld(const eng::Node* layer, eng::Vec2 p) { return layer->convertToWorldSpace(p); }
    void down(const eng::Node* layer, eng::Vec2 p, int id = 0) {
        const eng::Vec2 w = toWorld(layer, p);
        session->down(id, w.x, w.y);
    }
    void move(const eng::Node* layer, eng::Vec2 p, int id = 0) {
        const eng::Vec2 w = toWorld(layer, p);
        session->move(id, w.x, w.y);
    }
    void up(const eng::Node* layer, eng::Vec2 p, int id = 0) {
        const eng::Vec2 w = toWorld(layer, p);
        session->up(id, w.x, w.y);
    }
    void tap(const eng::Node* layer, eng::Vec2 p) {
        const eng::Vec2 w = toWorld(layer, p);
        session->tap(w.x, w.y);
    }
    // Taps the centre of a node as drawn (any depth), through the window.
    void tapCentre(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        const eng::Rect box = host::HostSession::worldBox(node);
        session->tap(box.getMidX(), box.getMidY());
    }
    // A drag between two layer points in `steps` moves one frame apart.
    void drag(const eng::Node* layer, eng::Vec2 a, eng::Vec2 b, int steps = 10) {
        const eng::Vec2 wa = toWorld(layer, a), wb = toWorld(layer, b);
        session->drag(wa.x, wa.y, wb.x, wb.y, steps);
    }

    // Audio calls recorded from `from` on.
    size_t audioMark() const { return eng::AudioEngine::getInstance()->calls().size(); }
    std::vector<std::string> effectsSince(size_t from) const {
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
    // Children of `parent` of type T.
    template <class T> static std::vector<T*> childrenOf(const eng::Node* parent) {
        std::vector<T*> out;
        for (eng::Node* n : parent->getChildren())
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
        return out;
    }

    std::unique_ptr<host::HostSession> session;
    DressUp* dress = nullptr;
    MakeupView* makeup = nullptr;
};
