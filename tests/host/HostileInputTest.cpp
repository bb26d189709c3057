// Hostile inputs from outside (asset files, the store file, bridge arguments) never
// crash the game and always leave a clear log line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "HostSession.h"
#include "HostTestSupport.h"
#include "TempDir.h"
#include "core/GameState.h"
#include "engine/Engine.h"

namespace fs = std::filesystem;

namespace {

// Scans the lines the log holds now, not only new ones, so a caller that wants to tie a message to
// one load resets the log just before it.
bool logMentions(const std::string& what) {
    for (const std::string& l : eng::Log::instance().lines())
        if (l.find(what) != std::string::npos) return true;
    return false;
}

class HostileInput : public ::testing::Test {
protected:
    // A failed assertion here also keeps the test body from running, so no test writes into a
    // folder that was not made.
    void SetUp() override {
        const std::string tmpl = testsupport::makeTempDir("hostile-assets");
        ASSERT_FALSE(tmpl.empty());
        m_assets = tmpl;
    }
    void TearDown() override {
        // The session goes first, while the folder named in its search paths still exists.
        m_s.reset();
        fs::remove_all(m_assets);
    }
    void write(const std::string& name, const std::string& bytes) {
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the caller loads the file. Binary mode keeps them unchanged.
        std::ofstream(m_assets + "/" + name, std::ios::binary) << bytes;
    }
    // Boots the game, then lets the hostile folder shadow the pack.
    void boot(const host::SessionOptions& o = hosttest::options()) {
        m_s = std::make_unique<host::HostSession>(o);
        m_s->surface();
        m_s->tick();
        // Done only after the launch, which therefore runs on the good pack. The pack stays as the
        // second entry for the files a test does not write.
        eng::FileUtils::getInstance()->setSearchPaths({m_assets, GAME_TEST_ASSET_DIR});
    }
    // Shows `node` in a scene of its own for a few frames and draws one.
    void showAndDraw(eng::Node* node) {
        eng::Scene* scene = eng::Scene::create();
        // A loader may refuse a bad file and return null. The empty scene is still shown and
        // drawn, which checks that the game goes on.
        if (node) scene->addChild(node);
        eng::Director::getInstance()->replaceScene(scene);
        m_s->tick(5);
        eng::Image frame;
        EXPECT_TRUE(m_s->renderFrame(frame));
    }
    std::string m_assets;
    std::unique_ptr<host::HostSession> m_s;
};

// One bad input. The picture and plist tests use `name` both as the file name and as the text to
// find in the log; the store test uses it only as a trace label.
struct BadFile {
    const char* name;
    std::string bytes;
};

TEST_F(HostileInput, BrokenPicturesGiveALogLineAndNoCrash) {
    std::string png = hosttest::slurp(std::string(GAME_TEST_ASSET_DIR) + "/PopUp_Close.png");
    // Covers an unreadable file, which slurp returns as "", and keeps the 8-byte cut and the
    // change to byte 20 below in range.
    ASSERT_GT(png.size(), 64u);
    const std::vector<BadFile> cases = {
        {"empty.png", ""},
        {"text.png", "this is not a picture"},
        {"signature-only.png", png.substr(0, 8)},
        {"truncated.png", png.substr(0, png.size() / 2)},
        {"bad-crc.png",
         [&] {
             std::string p = png;
             // In a PNG, 8 signature bytes, 4 of length, 4 of chunk type and 4 of width come
             // first, so byte 20 is the top byte of the height. The chunk's stored CRC no longer
             // matches.
             p[20] ^= 0x55; // inside the header chunk
             return p;
         }()},
    };
    boot();
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.name, c.bytes);
        // Reset between the write and the load, so a match on the name comes from this case and
        // not an earlier one.
        eng::Log::instance().reset();
        eng::Sprite* s = eng::Sprite::create(c.name);
        EXPECT_TRUE(logMentions(c.name));
        showAndDraw(s);
    }
}

TEST_F(HostileInput, BrokenPlistsGiveALogLineAndNoCrash) {
    std::string plist = hosttest::slurp(GAME_SOURCE_DIR "/assets/particles/Blast.plist");
    ASSERT_FALSE(plist.empty());
    // 100,000 dictionaries opened and never closed: a parser that recurses once per level would
    // need as many stack frames.
    std::string deep = "<plist><dict>";
    for (int i = 0; i < 100000; ++i)
        deep += "<key>k</key><dict>";
    // The garbage entry gives its length because its first byte is NUL, which would otherwise end
    // the string at once. The huge-numbers entry is well-formed XML, so only its values are bad: a
    // count beyond 32 bits, an extreme duration, a lifespan that is not a number and image data
    // that is not base64.
    const std::vector<BadFile> cases = {
        {"empty.plist", ""},
        {"garbage.plist", std::string("\x00\xff\x13garbage<<<>>>&&&", 17)},
        {"truncated.plist", plist.substr(0, plist.size() / 2)},
        {"not-a-dict.plist", "<plist><array><real>1</real></array></plist>"},
        {"deep.plist", deep},
        {"huge-numbers.plist", "<plist><dict><key>maxParticles</key><integer>99999999999999</integer>"
                               "<key>duration</key><real>1e308</real><key>particleLifespan</key><real>nan</real>"
                               "<key>textureImageData</key><string>!!!!not base64!!!!</string></dict></plist>"},
    };
    boot();
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.name, c.bytes);
        eng::Log::instance().reset();
        eng::ParticleSystem* p = eng::ParticleSystem::create(c.name);
        EXPECT_TRUE(logMentions(c.name));
        // The middle of the 768 x 1024 frame, so that whatever the system emits falls inside the
        // picture drawn next.
        if (p) p->setPosition(eng::Vec2(384, 512));
        showAndDraw(p);
    }
}

TEST_F(HostileInput, CorruptOrHugeStoreStartsFromDefaults) {
    const std::vector<BadFile> cases = {
        {"garbage", "\x01\x02 not xml at all"},
        {"truncated", "<?xml version=\"1.0\"?><userDefaultRoot><entry key=\"MyMultiLanguageID\" type=\"int\">5"},
        {"huge", std::string(eng::UserDefault::kMaxFileBytes + 10, '<')},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tmpl = testsupport::makeTempDir("hostile-store");
        ASSERT_FALSE(tmpl.empty());
        // The file must be in place before the session is made on this folder, since the launch is
        // what reads it.
        std::ofstream(std::string(tmpl) + "/UserDefault.xml", std::ios::binary) << c.bytes;
        auto o = hosttest::options();
        o.dataDir = tmpl;
        {
            // The inner block ends the session before the file is read back below.
            host::HostSession s(o);
            s.surface();
            s.wait(3); // past the splash screen onto the home screen
            EXPECT_NE(eng::Director::getInstance()->getRunningScene(), nullptr);
            EXPECT_TRUE(logMentions("UserDefault.xml"));
            // The store works again and its next flush replaces the bad file.
            EXPECT_TRUE(s.setDefault("isAdLoaded", "bool", "true"));
        }
        std::map<std::string, eng::UserDefault::Value> values;
        std::string error;
        // Parsing from disk, apart from the session, shows that the file itself is well formed
        // again and not just the values in memory.
        EXPECT_TRUE(eng::UserDefault::parse(hosttest::slurp(std::string(tmpl) + "/UserDefault.xml"), values, error))
            << error;
        fs::remove_all(tmpl);
    }
}

TEST_F(HostileInput, StoredKeysOfTheWrongTypeAreIgnored) {
    const std::string tmpl = testsupport::makeTempDir("hostile-store");
    ASSERT_FALSE(tmpl.empty());
    // The flag is stored as an int and the language number as a float; neither may count as the
    // user's choice.
    std::ofstream(std::string(tmpl) + "/UserDefault.xml")
        << "<userDefaultRoot><entry key=\"IsLocalAppLanguage\" type=\"int\">1</entry>"
           "<entry key=\"MyMultiLanguageID\" type=\"float\">5.5</entry></userDefaultRoot>";
    auto o = hosttest::options();
    o.dataDir = tmpl;
    o.language = "de";
    {
        host::HostSession s(o);
        s.surface();
        s.tick();
        // Not a stored choice: launch follows the device language (raw index 10 for "de").
        nlohmann::json d = s.dump();
        ASSERT_FALSE(d["java"].empty());
        bool sentDeviceLanguage = false;
        // The launch may make other Java calls too, so the whole list is searched. The argument
        // must be the string "10", not a number.
        for (const auto& c : d["java"])
            if (c["method"] == "call_multilang" && c["args"] == nlohmann::json::array({"10"}))
                sentDeviceLanguage = true;
        EXPECT_TRUE(sentDeviceLanguage) << d["java"].dump();
    }
    fs::remove_all(tmpl);
}

TEST_F(HostileInput, BridgeNativesTakeAnyStringSafely) {
    boot();
    // Covers empty, non-numeric, negative, zero, too big for 64 bits, a million digits, an
    // embedded NUL (length 3 keeps the 5 after it), invalid UTF-8, and a number with a leading
    // space or trailing letters.
    const std::vector<std::string> args = {
        "",
        "abc",
        "-5",
        "0",
        "99999999999999999999999",
        std::string(1 << 20, '9'),
        std::string("8\0"
                    "5",
                    3),
        "\xff\xfe\xfd",
        " 85",
        "85abc",
    };
    for (const std::string& a : args) {
        SCOPED_TRACE(a.substr(0, 32));
        // Compares line counts because the wording differs by argument, so the log is not reset
        // inside this loop.
        size_t before = eng::Log::instance().lines().size();
        m_s->java("ScaleMyView", a);
        EXPECT_GT(eng::Log::instance().lines().size(), before); // it says what it did with it
        m_s->tick(40);
        // Text that overflowed to infinity or became NaN would show up here.
        EXPECT_TRUE(std::isfinite(ScalePixels));
        EXPECT_NE(eng::Director::getInstance()->getRunningScene(), nullptr);
    }
    for (int i = 0; i < 3; ++i) {
        m_s->java("isAdColonyAdAvailable");
        m_s->java("AdColonyVideoShown");
        m_s->java("saveShareCallback");
    }
    m_s->tick();
    // Three rounds of the three calls leave two boxes a round, so repeats are neither merged nor
    // dropped.
    EXPECT_EQ(eng::MessageBox::shown().size(), 6u);
    // The default passed is true, so false can only come from a stored value, not from a missing
    // key.
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable", true));
}

} // namespace
