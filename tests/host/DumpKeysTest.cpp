// What the state dump shows of the engine's own node kinds and of the engine's
// records, so checks from outside read them instead of guessing from side effects.
#include <gtest/gtest.h>

#include "HostSession.h"
#include "HostTestSupport.h"
#include "engine/Engine.h"

namespace {

// The first node in the dump's tree (depth first) whose "type" is `type`; null when none.
nlohmann::json findType(const nlohmann::json& node, const std::string& type) {
    // A node without a "type" reads as an empty string here instead of throwing.
    if (node.value("type", "") == type) return node;
    // Indexing a const json needs the key to exist, so each node visited must carry "children",
    // even if the list is empty.
    for (const auto& c : node["children"]) {
        nlohmann::json f = findType(c, type);
        if (!f.is_null()) return f;
    }
    // nullptr turns into a JSON null, which the callers test with is_null().
    return nullptr;
}

// Boots the game, swaps in the probe scene and lets each test hang its own nodes beside the probe.
// The two raw pointers are borrowed from the engine's scene tree and are not deleted here.
class DumpKeys : public ::testing::Test {
protected:
    void SetUp() override {
        m_s = std::make_unique<host::HostSession>(hosttest::options());
        m_s->surface();
        m_s->tick();
        m_probe = hosttest::installProbe(*m_s);
        // Read after installProbe, which replaces the scene and ticks; read earlier, it would be
        // the game's own scene.
        m_scene = eng::Director::getInstance()->getRunningScene();
    }
    // Takes a fresh dump on each call, so a json kept from an earlier call does not follow later
    // changes.
    nlohmann::json sceneDump() { return m_s->dump()["scene"]; }
    std::unique_ptr<host::HostSession> m_s;
    hosttest::ProbeLayer* m_probe = nullptr;
    eng::Scene* m_scene = nullptr;
};

TEST_F(DumpKeys, LabelShowsItsFontAndSize) {
    m_scene->addChild(eng::Label::create("Hello", "Arial", 31));
    // No tick is needed between adding the node and dumping it: the new child shows up at once.
    nlohmann::json j = findType(sceneDump(), "Label");
    ASSERT_FALSE(j.is_null());
    EXPECT_EQ(j["text"], "Hello");
    EXPECT_EQ(j["font"], "Arial");
    EXPECT_EQ(j["font_size"], 31.0);
}

TEST_F(DumpKeys, ParticleSystemShowsFileDurationAndWhetherItEmits) {
    auto* ps = eng::ParticleSystem::create("Blast.plist");
    // 0.5 is exact in binary, so the float can be compared with the double in the dump without a
    // tolerance.
    ps->setDuration(0.5f);
    m_scene->addChild(ps);
    // A frame has to run before there are particles to count.
    m_s->tick();
    nlohmann::json j = findType(sceneDump(), "ParticleSystem");
    ASSERT_FALSE(j.is_null());
    EXPECT_EQ(j["file"], "Blast.plist");
    EXPECT_EQ(j["duration"], 0.5);
    EXPECT_EQ(j["emitting"], true);
    EXPECT_GT(j["particles"].get<int>(), 0);
    // Past its duration it stops emitting (its particles may still play out).
    m_s->tick(40);
    // The 41 frames run since the system was added are about 0.68 s at 60 frames a second, past
    // the 0.5 s duration. The old json is a snapshot, so the node is looked up again.
    j = findType(sceneDump(), "ParticleSystem");
    ASSERT_FALSE(j.is_null());
    EXPECT_EQ(j["emitting"], false);
}

TEST_F(DumpKeys, ProgressTimerShowsItsPercentage) {
    auto* timer = eng::ProgressTimer::create(eng::Sprite::create("particle_star.png"));
    ASSERT_NE(timer, nullptr);
    // 37.5 is exact as a float, which lets the test compare for equality.
    timer->setPercentage(37.5f);
    m_scene->addChild(timer);
    nlohmann::json j = findType(sceneDump(), "ProgressTimer");
    ASSERT_FALSE(j.is_null());
    EXPECT_EQ(j["percentage"], 37.5);
}

TEST_F(DumpKeys, RenderTextureShowsItsSizeAndTheLastSpritesBlend) {
    auto* rt = eng::RenderTexture::create(64, 32);
    ASSERT_NE(rt, nullptr);
    m_scene->addChild(rt);
    nlohmann::json j = findType(sceneDump(), "RenderTexture");
    ASSERT_FALSE(j.is_null());
    EXPECT_EQ(j["pixels"], nlohmann::json::array({64, 32}));
    EXPECT_TRUE(j["last_blend"].is_null()) << "nothing drawn in yet";

    auto* paint = eng::Sprite::create("particle_star.png");
    auto* erase = eng::Sprite::create("particle_star.png");
    // This blend adds nothing of the source and keeps the target times one minus the source alpha,
    // so the sprite's shape is cut out of what was painted.
    erase->setBlendFunc({eng::BlendFactor::Zero, eng::BlendFactor::OneMinusSrcAlpha});
    rt->begin();
    rt->drawNode(paint);
    rt->drawNode(erase);
    rt->end();
    j = findType(sceneDump(), "RenderTexture");
    // Both sprites were drawn, and the later one is reported.
    EXPECT_EQ(j["last_blend"], nlohmann::json::array({"ZERO", "ONE_MINUS_SRC_ALPHA"}));
    // Drawn after end(), so the record also follows a draw outside a begin/end pair. It goes back
    // to the blend of a sprite that was given none.
    rt->drawNode(paint);
    j = findType(sceneDump(), "RenderTexture");
    EXPECT_EQ(j["last_blend"], nlohmann::json::array({"ONE", "ONE_MINUS_SRC_ALPHA"}));
}

TEST_F(DumpKeys, LayersAndMenusShowWhetherTheyTakeTouches) {
    auto* item = eng::MenuItemImage::create("particle_star.png", "particle_star.png", [](eng::Ref*) {});
    auto* menu = eng::Menu::create(item);
    menu->setTag(7);
    m_scene->addChild(menu);
    auto* quiet = eng::Layer::create();
    // Tags tell the nodes apart, because findType stops at the first Layer and the scene already
    // holds the probe.
    quiet->setTag(8);
    m_scene->addChild(quiet);
    m_s->tick();
    // Looks through the scene's direct children in a new dump on each call, so the checks after a
    // setter see its effect.
    auto byTag = [&](int tag) {
        // The dump needs a name here: looping straight over a child of the temporary would leave
        // the loop with a destroyed object.
        const nlohmann::json scene = sceneDump();
        for (const auto& c : scene["children"])
            if (c["tag"] == tag) return c;
        // Indexing this null gives null again, so a missing tag fails the comparisons instead of
        // crashing.
        return nlohmann::json();
    };
    EXPECT_EQ(byTag(7)["touch"], true);
    EXPECT_EQ(byTag(7)["enabled"], true);
    EXPECT_EQ(byTag(8)["touch"], false);
    // The probe was added to the scene before the tagged layer, so the depth-first search meets it
    // first.
    nlohmann::json probe = findType(sceneDump(), "Layer");
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(probe["touch"], true) << "a layer that turned touch on while running";

    menu->setEnabled(false);
    quiet->setTouchEnabled(true);
    // There is no tick after the setters: the dump must show the new state at once.
    EXPECT_EQ(byTag(7)["touch"], false) << "a disabled menu takes no touch";
    EXPECT_EQ(byTag(7)["enabled"], false);
    EXPECT_EQ(byTag(8)["touch"], true);
    quiet->setTouchEnabled(false);
    EXPECT_EQ(byTag(8)["touch"], false);
    // Plain nodes carry no touch key.
    EXPECT_FALSE(sceneDump().contains("touch"));
}

TEST_F(DumpKeys, NotificationsWithTheirFrameAndTheTextureCount) {
    m_s->tick(3);
    // Taken before the post, with no tick until the dump, so it is the frame the notification must
    // be stamped with.
    const unsigned long at = m_s->frame();
    eng::Director::getInstance()->getNotificationCenter()->postNotification("probe_note");
    nlohmann::json d = m_s->dump();
    ASSERT_TRUE(d["notifications"].is_array());
    ASSERT_FALSE(d["notifications"].empty());
    // New entries go to the end of the list. This reference points into d, which must stay alive
    // while it is used.
    const auto& last = d["notifications"].back();
    EXPECT_EQ(last["name"], "probe_note");
    EXPECT_EQ(last["frame"], at);

    const size_t before = d["textures_cached"].get<size_t>();
    EXPECT_EQ(before, eng::Director::getInstance()->getTextureCache()->count());
    // The count grows by one only if this picture is not cached yet, so it must be one that the
    // boot and the probe scene do not load.
    eng::Director::getInstance()->getTextureCache()->addImage("dressup_star.png");
    EXPECT_EQ(m_s->dump()["textures_cached"].get<size_t>(), before + 1);
}

} // namespace
