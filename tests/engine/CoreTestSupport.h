#pragma once
// A 768 x 1024 window with a running scene, frames and touches in design units, for
// the engine core tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace coretest {

constexpr float kStep = 1.0f / 60.0f;

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto* d = eng::Director::getInstance();
        d->reset();
        view = new eng::GLView();
        view->setFrameSize(768, 1024);
        view->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
        d->setOpenGLView(view);
        eng::Log::instance().reset();
        scene = eng::Scene::create();
        d->runWithScene(scene);
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }

    eng::Director* director() const { return eng::Director::getInstance(); }
    void frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i)
            director()->mainLoop(dt);
    }
    void frame() { frames(1); }

    // Touches in design units (origin bottom left); the frame is the design size.
    static eng::Vec2 toView(float x, float y) { return eng::Vec2(x, 1024 - y); }
    void down(int id, float x, float y) { view->handleTouchesBegin({id}, {toView(x, y)}); }
    void move(int id, float x, float y) { view->handleTouchesMove({id}, {toView(x, y)}); }
    void up(int id, float x, float y) { view->handleTouchesEnd({id}, {toView(x, y)}); }
    void cancel(int id, float x, float y) { view->handleTouchesCancel({id}, {toView(x, y)}); }

    // Lines of the debug log containing `text`.
    static int logLinesWith(const std::string& text) {
        int n = 0;
        for (const std::string& l : eng::Log::instance().lines())
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }

    eng::GLView* view = nullptr;
    eng::Scene* scene = nullptr;
};

// Counts live instances, so tests can see that everything was freed.
template <class Base> class Counted : public Base {
public:
    Counted() { ++live(); }
    ~Counted() override { --live(); }
    static int& live() {
        static int n = 0;
        return n;
    }
};

} // namespace coretest
