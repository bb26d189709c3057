// How the dump takes in a layer's own description of its state: a section under the
// layer's name, printed as the members hold it, never over what the dump already holds.
#include <gtest/gtest.h>

#include <string>

#include "Dump.h"
#include "HostSession.h"
#include "HostTestSupport.h"
#include "engine/Engine.h"
#include "shell/StateSection.h"

namespace {

// A layer whose section name and state are chosen by the test, so the dump's handling can be
// checked without any game screen.
class DescribedLayer : public eng::Layer, public StateSection {
public:
    static DescribedLayer* create(std::string name, StateValue state) {
        auto* l = new DescribedLayer();
        l->init();
        // Autoreleased, so the caller holds no ownership and adds the layer to a parent at once.
        l->autorelease();
        l->m_name = std::move(name);
        l->m_state = std::move(state);
        return l;
    }
    // Points into m_name, so it is good only while the layer lives and the name is unchanged.
    const char* stateSectionName() const override { return m_name.c_str(); }
    StateValue describeState() const override { return m_state; }

private:
    std::string m_name;
    StateValue m_state;
};

class StateSections : public ::testing::Test {
protected:
    void SetUp() override {
        m_s = std::make_unique<host::HostSession>(hosttest::options());
        m_s->surface();
        m_s->tick();
        // The probe scene takes the place of the game's, so the layers a test adds do not mix with
        // a game screen's. The scene is fetched afterwards because installProbe ticks to let the
        // new one enter.
        hosttest::installProbe(*m_s);
        m_scene = eng::Director::getInstance()->getRunningScene();
    }
    std::unique_ptr<host::HostSession> m_s;
    // Borrowed from the director, not owned; it holds while the session runs and no other scene
    // replaces it.
    eng::Scene* m_scene = nullptr;
};

TEST_F(StateSections, PrintsEachValueAsTheMemberHoldsIt) {
    StateValue state = StateValue::object();
    // The argument's C++ type picks the JSON kind: -3 is a signed integer, size_t(12) an unsigned
    // one, and an empty StateValue prints as null.
    state.set("count", -3).set("pixels", size_t(12)).set("scale", 0.1f).set("on", true).set("none", StateValue());
    state.set("point", StateValue::listOf({1.5f, 2}));
    state.set("inner", StateValue::object().set("name", "leaf"));
    m_scene->addChild(DescribedLayer::create("probe", state));
    const nlohmann::json d = m_s->dump();
    ASSERT_TRUE(d.contains("probe"));
    const nlohmann::json& p = d["probe"];
    EXPECT_TRUE(p["count"].is_number_integer());
    EXPECT_TRUE(p["pixels"].is_number_unsigned());
    // A float member prints as the double it widens to, as a plain float in the dump would.
    EXPECT_EQ(p["scale"].dump(), nlohmann::json(0.1f).dump());
    // The JSON object sorts its keys, so the text is alphabetical and not in the order of the set
    // calls. In "point" the 2 stays an integer; as a float it would print as 2.0.
    EXPECT_EQ(p.dump(), R"({"count":-3,"inner":{"name":"leaf"},"none":null,"on":true,)"
                        R"("pixels":12,"point":[1.5,2],"scale":0.10000000149011612})");
}

TEST_F(StateSections, TheFirstLayerOfANameWinsAndNoneReplacesTheDumpsOwnKeys) {
    m_scene->addChild(DescribedLayer::create("probe", StateValue::object().set("which", 1)));
    m_scene->addChild(DescribedLayer::create("probe", StateValue::object().set("which", 2)));
    // "frame" is a key the dump fills itself. Had the layer replaced it, the value would be an
    // object and not a number.
    m_scene->addChild(DescribedLayer::create("frame", StateValue::object().set("which", 3)));
    const nlohmann::json d = m_s->dump();
    EXPECT_EQ(d["probe"]["which"], 1);
    EXPECT_TRUE(d["frame"].is_number_unsigned()) << "the frame count stays the dump's own";
}

// The described layer sits two levels down, scene to holder to layer, and must not appear, because
// only direct children of the scene give sections.
TEST_F(StateSections, OnlyTheScenesOwnLayersAreAsked) {
    auto* holder = eng::Layer::create();
    holder->addChild(DescribedLayer::create("nested", StateValue::object()));
    m_scene->addChild(holder);
    EXPECT_FALSE(m_s->dump().contains("nested"));
}

} // namespace
