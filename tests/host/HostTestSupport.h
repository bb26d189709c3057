#pragma once
// Shared pieces of the host tests: a session on the built pack and a probe scene
// that records what reaches it.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HostSession.h"
#include "engine/Engine.h"

namespace hosttest {

// A whole file's bytes; "" when it cannot be read.
inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline host::SessionOptions options(int w = 768, int h = 1024) {
    host::SessionOptions o;
    o.assetDir = GAME_TEST_ASSET_DIR;
    o.frameWidth = w;
    o.frameHeight = h;
    return o;
}

// A layer that records its touches (in GL coordinates) and back-key presses.
class ProbeLayer : public eng::Layer {
public:
    struct Event {
        std::string phase;
        int id;
        eng::Vec2 at;
    };
    static ProbeLayer* create() {
        auto* p = new ProbeLayer();
        if (!p->init()) {
            delete p;
            return nullptr;
        }
        p->autorelease();
        return p;
    }
    bool init() override {
        if (!eng::Layer::init()) return false;
        setTouchEnabled(true);
        setKeypadEnabled(true);
        return true;
    }
    void touchesBegan(const eng::TouchSet& s, eng::Event*) override { record("began", s); }
    void touchesMoved(const eng::TouchSet& s, eng::Event*) override { record("moved", s); }
    void touchesEnded(const eng::TouchSet& s, eng::Event*) override { record("ended", s); }
    void touchesCancelled(const eng::TouchSet& s, eng::Event*) override { record("cancelled", s); }
    void keyBackClicked() override { ++backs; }

    std::vector<Event> events;
    int backs = 0;

private:
    void record(const char* phase, const eng::TouchSet& s) {
        for (eng::Touch* t : s)
            events.push_back({phase, t->getID(), t->getLocation()});
    }
};

// Replaces the running game scene with a probe scene and lets it enter.
inline ProbeLayer* installProbe(host::HostSession& s) {
    eng::Scene* scene = eng::Scene::create();
    ProbeLayer* probe = ProbeLayer::create();
    scene->addChild(probe);
    eng::Director::getInstance()->replaceScene(scene);
    s.tick();
    return probe;
}

} // namespace hosttest
