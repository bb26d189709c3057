#pragma once
// A running 768 x 1024 scene driven frame by frame, for the action and scroll view tests.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace acttest {

constexpr float kStep = 1.0f / 60.0f;

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto* d = eng::Director::getInstance();
        d->reset();
        m_view = new eng::GLView();
        m_view->setFrameSize(768, 1024);
        m_view->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
        d->setOpenGLView(m_view);
        scene = eng::Scene::create();
        d->runWithScene(scene);
        // The first frame makes the scene current.
        d->mainLoop(kStep);
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }

    // A plain node at `pos`, child of the running scene.
    eng::Node* addNode(const eng::Vec2& pos = eng::Vec2()) {
        eng::Node* n = eng::Node::create();
        n->setPosition(pos);
        scene->addChild(n);
        return n;
    }
    void frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop(dt);
    }
    void frame(float dt = kStep) { eng::Director::getInstance()->mainLoop(dt); }

    eng::Scene* scene = nullptr;
    eng::GLView* m_view = nullptr;
};

} // namespace acttest
