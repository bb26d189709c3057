// Particle plists: parsing, bad files, the simulation's rules and determinism.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include <zlib.h>

#include "RenderTestSupport.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Texture2D.h"

using namespace eng;

namespace {

// A plist of `keys` (name and value element), as the particle designers write them.
std::string plist(const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
    // Keys are written in the order given, and neither keys nor values are escaped: each value
    // must already be a whole element, as `real`, `integer` and `text` build it, and a & or <
    // inside `text` would make the XML invalid.
    for (const auto& [k, v] : keys)
        s += "\t<key>" + k + "</key>\n\t" + v + "\n";
    return s + "</dict>\n</plist>\n";
}
// std::to_string writes six decimals, so 0.25 becomes 0.250000 and anything finer than a millionth
// is lost.
std::string real(double v) { return "<real>" + std::to_string(v) + "</real>"; }
std::string integer(long v) { return "<integer>" + std::to_string(v) + "</integer>"; }
std::string text(const std::string& v) { return "<string>" + v + "</string>"; }

// A small fountain: 200 particles a second for `duration`, living `life` seconds.
std::string fountain(double duration, double life, int maxParticles = 1000) {
    // The emission rate is not a key of its own; it follows from maxParticles over life. With the
    // default 1000, a life of 5 gives 200 a second and a life of 1 gives 1000. Lives spread by a
    // quarter either way, so a life of 5 means 3.75 to 6.25 seconds, and the frame counts in the
    // tests below depend on that range.
    return plist({{"emitterType", integer(0)},
                  {"maxParticles", integer(maxParticles)},
                  {"duration", real(duration)},
                  {"particleLifespan", real(life)},
                  {"particleLifespanVariance", real(life / 4)},
                  {"angle", real(90)},
                  {"angleVariance", real(40)},
                  {"speed", real(120)},
                  {"speedVariance", real(30)},
                  {"gravityy", real(-100)},
                  {"sourcePositionVariancex", real(20)},
                  {"startParticleSize", real(12)},
                  {"startParticleSizeVariance", real(4)},
                  {"finishParticleSize", real(2)},
                  {"startColorRed", real(1)},
                  {"startColorGreen", real(0.5)},
                  {"startColorBlue", real(0)},
                  {"startColorAlpha", real(1)},
                  {"finishColorAlpha", real(0)},
                  {"blendFuncSource", integer(770)},
                  {"blendFuncDestination", integer(1)}});
}

// The stream closes when the function returns, so the bytes are on disk before a caller loads the
// file. Binary mode keeps them exactly as given.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Bytes enter `acc` from the right and leave six bits at a time from the top of the `bits` still
// waiting. Older bits shifted out of the 32-bit accumulator have already been written, so losing
// them does no harm.
std::string base64(const std::string& raw) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    // Read as unsigned, because a negative char would set all the higher bits of `acc`.
    for (unsigned char c : raw) {
        acc = (acc << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out += kAlphabet[(acc >> bits) & 63];
        }
    }
    // One or two leftover bytes leave 2 or 4 bits, which are padded with zeros on the right. For
    // "M" (0x4D) the loop writes T and leaves the bits 01; shifted by 4 they give 16, a Q, and the
    // padding makes it "TQ==".
    if (bits > 0) out += kAlphabet[(acc << (6 - bits)) & 63];
    while (out.size() % 4)
        out += '=';
    return out;
}

std::string gzip(const std::string& raw) {
    z_stream zs{};
    // Window bits of 15 plus 16 ask zlib for a gzip header and trailer instead of its own.
    deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // compressBound allows for the shorter zlib wrapper; the extra 64 bytes leave room for the
    // gzip one, so a single deflate call with Z_FINISH can complete the stream.
    std::string out(compressBound(uLong(raw.size())) + 64, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    zs.avail_in = uInt(raw.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    // Cuts off the unused tail, which would otherwise follow the gzip stream as zero bytes.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

class ParticleTest : public rendertest::RenderFixture {
protected:
    // The file is written into `folder` but loaded by its bare name, so the lookup has to reach
    // that folder. The system joins the scene so that frames() can advance it; a null result is
    // passed back for the test to judge. Calls with the same name overwrite the earlier file.
    ParticleSystem* systemOf(const std::string& xml, const std::string& name = "test.plist") {
        writeFile(folder.file(name), xml);
        ParticleSystem* ps = ParticleSystem::create(name);
        if (ps) scene->addChild(ps);
        return ps;
    }
    // googletest builds a new fixture for each test, so no test sees another's files.
    rendertest::TempFolder folder;
};

// The list also holds a key with an odd capital (FinishParticleSizeVariance) and an unknown key
// whose value is not a number; neither may upset the parse.
TEST(ParticlePlist, ReadsTheUsualKeys) {
    std::string xml = plist({{"emitterType", integer(1)},
                             {"maxParticles", integer(250)},
                             {"duration", real(-1)},
                             {"particleLifespan", real(1.5)},
                             {"particleLifespanVariance", real(0.25)},
                             {"angle", real(45)},
                             {"speed", real(300)},
                             {"gravityx", real(5)},
                             {"gravityy", real(-50)},
                             {"startParticleSize", real(32)},
                             {"finishParticleSize", real(-1)},
                             {"FinishParticleSizeVariance", real(3)},
                             {"startColorRed", real(0.25)},
                             {"startColorVarianceAlpha", real(0.5)},
                             {"finishColorGreen", real(0.75)},
                             {"maxRadius", real(200)},
                             {"minRadius", real(10)},
                             {"rotatePerSecond", real(90)},
                             {"blendFuncSource", integer(0)},
                             {"blendFuncDestination", integer(0x303)},
                             {"textureFileName", text("/Users/artist/Desktop/star.png")},
                             {"textureImageData", text("AAAA")},
                             {"unusedFlag", "<true/>"}});
    ParticleConfig c;
    std::string embedded, error;
    ASSERT_TRUE(ParticleSystem::parsePlist(xml, c, embedded, error)) << error;
    EXPECT_EQ(c.emitterType, 1);
    EXPECT_EQ(c.maxParticles, 250);
    // Minus one must come through unclamped: a system given this duration goes on emitting.
    EXPECT_EQ(c.duration, -1);
    EXPECT_FLOAT_EQ(c.life, 1.5f);
    EXPECT_FLOAT_EQ(c.lifeVar, 0.25f);
    EXPECT_FLOAT_EQ(c.angle, 45);
    EXPECT_FLOAT_EQ(c.speed, 300);
    EXPECT_EQ(c.gravity, Vec2(5, -50));
    EXPECT_FLOAT_EQ(c.startSize, 32);
    // A finish size of -1 is kept as it is, while a negative start size is raised to 0 (see
    // OddValuesAreClampedOrDefaulted).
    EXPECT_FLOAT_EQ(c.endSize, -1);
    EXPECT_FLOAT_EQ(c.endSizeVar, 3);
    EXPECT_FLOAT_EQ(c.startColor.r, 0.25f);
    EXPECT_FLOAT_EQ(c.startColor.g, 1); // absent: the default
    EXPECT_FLOAT_EQ(c.startColorVar.a, 0.5f);
    EXPECT_FLOAT_EQ(c.startColorVar.r, 0);
    EXPECT_FLOAT_EQ(c.endColor.g, 0.75f);
    EXPECT_FLOAT_EQ(c.maxRadius, 200);
    EXPECT_FLOAT_EQ(c.minRadius, 10);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, 90);
    EXPECT_EQ(c.blend, (BlendFunc{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}));
    // Only the last part of the path survives, so a folder on the artist's machine does not
    // matter.
    EXPECT_EQ(c.textureFile, "star.png");
    // The picture comes back still as base64 text; decoding it is a separate step,
    // decodeEmbeddedImage.
    EXPECT_EQ(embedded, "AAAA");
}

TEST(ParticlePlist, RefusesFilesThatAreNotParticlePlists) {
    std::string good = fountain(0.5, 1);
    static const char kGarbage[] = "\x01\x02\xff\xfe garbage \x00 more";
    // The explicit length keeps the bytes after the embedded zero in the garbage case; building
    // the string from the pointer alone would stop there. The minus one drops the literal's own
    // terminator.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"binary garbage", std::string(kGarbage, sizeof kGarbage - 1)},
        {"truncated", good.substr(0, good.size() / 2)},
        {"no dict", "<plist version=\"1.0\"><array><real>1</real></array></plist>"},
        {"empty dict", "<plist version=\"1.0\"><dict></dict></plist>"},
        {"another document", "<html><body><p>not a plist</p></body></html>"},
        {"unclosed tag", "<plist><dict><key>maxParticles</key><integer>5</integer>"},
    };
    for (const auto& [what, xml] : cases) {
        // A new config and error for each case, so a message left by the previous one cannot
        // satisfy the check.
        ParticleConfig c;
        std::string embedded, error;
        EXPECT_FALSE(ParticleSystem::parsePlist(xml, c, embedded, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST(ParticlePlist, OddValuesAreClampedOrDefaulted) {
    std::string xml = plist({{"maxParticles", "<real>1e12</real>"},
                             {"particleLifespan", text("nan")},
                             {"speed", text("fast")},
                             {"angle", "<real>inf</real>"},
                             {"startParticleSize", real(-20)},
                             {"startColorRed", real(7)},
                             {"duration", "<integer>3</integer>"},
                             {"blendFuncSource", integer(12345)},
                             {"blendFuncDestination", integer(1)}});
    ParticleConfig c;
    std::string embedded, error;
    ASSERT_TRUE(ParticleSystem::parsePlist(xml, c, embedded, error)) << error;
    // 1e12 does not fit in an int, so the limit has to be applied before the value is narrowed.
    EXPECT_EQ(c.maxParticles, ParticleSystem::kMaxParticles);
    // Text that is no finite number leaves the default, whether it reads "nan" or "fast".
    EXPECT_EQ(c.life, ParticleConfig().life);
    EXPECT_EQ(c.speed, ParticleConfig().speed);
    EXPECT_TRUE(std::isfinite(c.angle));
    // Numbers that can be read but lie out of range go to the nearest bound instead: -20 to 0 for
    // the size, 7 to 1 for the colour.
    EXPECT_EQ(c.startSize, 0);
    EXPECT_EQ(c.startColor.r, 1);
    EXPECT_EQ(c.duration, 3);
    EXPECT_EQ(c.blend, ParticleConfig().blend); // an unknown GL enum keeps the default
}

TEST(ParticlePlist, EmbeddedPicturesDecode) {
    rendertest::TempFolder folder;
    ASSERT_TRUE(rendertest::solidImage(5, 7, rendertest::Rgba{255, 255, 255, 255}).saveToPng(folder.file("p.png")));
    std::ifstream in(folder.file("p.png"), std::ios::binary);
    // Stream-buffer iterators copy every byte, whitespace included. The extra parentheses keep the
    // line from being parsed as a function declaration.
    std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string decoded;
    ASSERT_TRUE(ParticleSystem::decodeEmbeddedImage(base64(gzip(png)), decoded));
    EXPECT_EQ(decoded, png);
    ASSERT_TRUE(ParticleSystem::decodeEmbeddedImage(base64(png), decoded)); // stored plain
    EXPECT_EQ(decoded, png);
    std::string truncated = base64(gzip(png));
    // Half the text still begins with a gzip header but its compressed stream ends early. The
    // decoder must report failure, not hand back part of a picture.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(ParticleSystem::decodeEmbeddedImage(truncated, decoded));
    EXPECT_FALSE(ParticleSystem::decodeEmbeddedImage("not base64 at all!", decoded));
    EXPECT_FALSE(ParticleSystem::decodeEmbeddedImage("", decoded));
}

TEST_F(ParticleTest, MissingFileLogsOnceAndGivesAnIdleSystem) {
    ParticleSystem* ps = ParticleSystem::create("no such burst.plist");
    ASSERT_NE(ps, nullptr);
    scene->addChild(ps);
    frames(10);
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(logLinesWith("no such burst.plist"), 1);
    // A reset must not wake a system that has no configuration to emit from.
    ps->resetSystem();
    frames(2);
    EXPECT_EQ(ps->getParticleCount(), 0u);
    (void)frameImage();
}

TEST_F(ParticleTest, BrokenFileLogsItsNameAndStaysIdle) {
    // The first 200 bytes hold the header and the first key and end inside that key's value tag,
    // so the dict is never closed.
    ParticleSystem* ps = systemOf(fountain(1, 1).substr(0, 200), "broken.plist");
    ASSERT_NE(ps, nullptr);
    frames(5);
    EXPECT_EQ(ps->getParticleCount(), 0u);
    EXPECT_EQ(logLinesWith("broken.plist"), 1);
}

TEST_F(ParticleTest, EmitsAtMaxOverLife) {
    // 1000 particles over a life of 5 s: 200 a second.
    ParticleSystem* ps = systemOf(fountain(-1, 5));
    // Sixty frames are one second. The shortest life is 3.75 s, so nothing has died yet and the
    // count equals what was emitted.
    frames(60);
    EXPECT_NEAR(double(ps->getParticleCount()), 200.0, 2.0);
    EXPECT_TRUE(ps->isActive());
}

TEST_F(ParticleTest, ShortDurationStopsEmitting) {
    // At 1/60 s a frame, 0.02 s runs out during the second frame; by the end of the third the
    // system must be inactive.
    ParticleSystem* ps = systemOf(fountain(0.02, 5));
    frames(2);
    unsigned afterTwo = ps->getParticleCount();
    EXPECT_GT(afterTwo, 0u);
    frames(1);
    EXPECT_FALSE(ps->isActive());
    unsigned stopped = ps->getParticleCount();
    // Half a second is well short of the shortest life, so a changed count could only mean that
    // emission went on.
    frames(30);
    EXPECT_EQ(ps->getParticleCount(), stopped);
    // By now 433 frames, about 7.2 s, have passed, more than the longest life of 6.25 s.
    frames(400); // everyone's life is over
    EXPECT_EQ(ps->getParticleCount(), 0u);
    // A reset starts again from nothing.
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 0u);
    frames(2);
    EXPECT_GT(ps->getParticleCount(), 0u);
}

TEST_F(ParticleTest, AutoRemoveTakesTheFinishedSystemAway) {
    ParticleSystem* ps = systemOf(fountain(0.05, 0.1));
    ps->setAutoRemoveOnFinish(true);
    // After 0.083 s emission is over, but late particles, living at least 0.075 s, are still
    // there, so the system must stay. The last can die at about 0.175 s, well inside the next 30
    // frames.
    frames(5);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    frames(30);
    // From here the test asks only the scene, since removal may have destroyed `ps`.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    frames(2);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    auto run = [&]() {
        // Seeding comes before the system exists, so both runs draw from the same start. The old
        // system is removed as well, or it would keep taking numbers from the shared generator
        // during the second run.
        Random::instance().seed(1234);
        scene->removeAllChildren();
        ParticleSystem* ps = systemOf(fountain(-1, 1));
        frames(45);
        std::vector<float> out;
        for (const auto& p : ps->particles()) {
            out.push_back(p.pos.x);
            out.push_back(p.pos.y);
            out.push_back(p.size);
        }
        return out;
    };
    std::vector<float> first = run(), second = run();
    // Three floats a particle, so more than ten particles; without this, two empty runs would
    // count as equal.
    EXPECT_GT(first.size(), 30u);
    EXPECT_EQ(first, second);
}

TEST_F(ParticleTest, RadiusModeCirclesTheCentre) {
    // Both radii are 150 with no variance, so each particle stays at that distance from the origin
    // whatever its angle or age. Fifty a second for half a second gives about 25 of them.
    ParticleSystem* ps = systemOf(plist({{"emitterType", integer(1)},
                                         {"maxParticles", integer(100)},
                                         {"particleLifespan", real(2)},
                                         {"angleVariance", real(360)},
                                         {"maxRadius", real(150)},
                                         {"minRadius", real(150)},
                                         {"rotatePerSecond", real(90)}}));
    frames(30);
    ASSERT_GT(ps->getParticleCount(), 10u);
    for (const auto& p : ps->particles())
        EXPECT_NEAR(std::hypot(p.pos.x, p.pos.y), 150, 0.5);
}

// The pictures differ in size, so the texture's width tells which source was used: 9 for the pack,
// 5 for the embedded one.
TEST_F(ParticleTest, TexturesComeFromThePackThenTheEmbeddedPictureThenADot) {
    ASSERT_TRUE(rendertest::solidImage(9, 9, rendertest::Rgba{255, 255, 255, 255}).saveToPng(folder.file("dot.png")));
    ASSERT_TRUE(rendertest::solidImage(5, 7, rendertest::Rgba{255, 255, 255, 255}).saveToPng(folder.file("e.png")));
    std::ifstream in(folder.file("e.png"), std::ios::binary);
    std::string embedded =
        base64(gzip(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())));
    auto withTexture = [&](const std::string& file, const std::string& data) {
        std::vector<std::pair<std::string, std::string>> keys = {{"maxParticles", integer(10)},
                                                                 {"textureFileName", text(file)}};
        // Without data the key is left out altogether, not written as an empty string.
        if (!data.empty()) keys.emplace_back("textureImageData", text(data));
        return systemOf(plist(keys), "t.plist");
    };
    ParticleSystem* fromPack = withTexture("dot.png", embedded);
    ASSERT_NE(fromPack->getTexture(), nullptr);
    EXPECT_EQ(fromPack->getTexture()->getPixelsWide(), 9);
    ParticleSystem* fromData = withTexture("not in the pack.png", embedded);
    ASSERT_NE(fromData->getTexture(), nullptr);
    EXPECT_EQ(fromData->getTexture()->getPixelsWide(), 5);
    EXPECT_EQ(fromData->getTexture()->getPixelsHigh(), 7);
    // The previous system asked for the same missing name, so the log is emptied to count only the
    // lines of this one.
    Log::instance().reset();
    ParticleSystem* neither = withTexture("not in the pack.png", "");
    ASSERT_NE(neither->getTexture(), nullptr);
    EXPECT_FALSE(neither->getTexture()->isPlaceholder());
    EXPECT_EQ(logLinesWith("not in the pack.png"), 1);
}

TEST_F(ParticleTest, ParticlesAreDrawnAroundTheEmitter) {
    ParticleSystem* ps = systemOf(fountain(-1, 1));
    ps->setPosition(384, 300);
    frames(20);
    ASSERT_GT(ps->getParticleCount(), 0u);
    Image img = frameImage();
    int lit = 0;
    // Image rows count down from the top while scene y counts up, hence 1024 - y. The emitter at y
    // 300 is at row 724, and the window covers scene y 250 to 500 and x within 100 of 384.
    for (int y = 1024 - 500; y < 1024 - 250; ++y)
        for (int x = 284; x < 484; ++x) {
            rendertest::Rgba p = rendertest::pixelAt(img, x, y);
            if (p.r > 30) ++lit;
        }
    EXPECT_GT(lit, 50);
    // A far corner must stay black, so the lit pixels come from the particles and not from a
    // background.
    rendertest::Rgba corner = rendertest::pixelAt(img, 10, 10);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0);
}

} // namespace
