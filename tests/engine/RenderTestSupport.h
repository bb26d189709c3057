#pragma once
// Small scenes for the renderer tests: solid pictures made in memory, a frame of the
// window, pixel probes in design units.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "CoreTestSupport.h"
#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace rendertest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

inline eng::Image solidImage(int w, int h, Rgba c) {
    eng::Image img(w, h);
    for (size_t i = 0; i < img.pixels().size(); i += 4) {
        img.pixels()[i] = uint8_t(c.r);
        img.pixels()[i + 1] = uint8_t(c.g);
        img.pixels()[i + 2] = uint8_t(c.b);
        img.pixels()[i + 3] = uint8_t(c.a);
    }
    return img;
}

// A sprite of a texture made from `img` (the sprite holds the only reference).
inline eng::Sprite* spriteOf(const eng::Image& img, const std::string& name = "test picture") {
    auto* tex = new eng::Texture2D();
    tex->initWithImage(img, name);
    eng::Sprite* s = eng::Sprite::createWithTexture(tex);
    tex->release();
    return s;
}

inline eng::Sprite* solidSprite(int w, int h, Rgba c) { return spriteOf(solidImage(w, h, c)); }

inline Rgba pixelAt(const eng::Image& img, int x, int y) {
    const uint8_t* p = &img.pixels()[img.offset(x, y)];
    return Rgba{p[0], p[1], p[2], p[3]};
}

inline ::testing::AssertionResult near(Rgba got, Rgba want, int tol = 3) {
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol &&
        std::abs(got.a - want.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a
                                         << ") instead of (" << want.r << ", " << want.g << ", " << want.b << ", "
                                         << want.a << ")";
}

// The running scene in a 768 x 1024 frame; probes take design units (origin bottom left).
class RenderFixture : public coretest::CoreFixture {
protected:
    eng::Image frameImage() {
        eng::Image img(768, 1024);
        eng::Renderer::renderFrame(director()->getRunningScene(), img, 768, 1024);
        return img;
    }
    Rgba probe(float x, float y) {
        if (!m_haveFrame) {
            m_frame = frameImage();
            m_haveFrame = true;
        }
        return pixelAt(m_frame, int(x), 1023 - int(y));
    }
    // Forgets the frame taken by probe(), after the scene changed.
    void redraw() { m_haveFrame = false; }

private:
    eng::Image m_frame;
    bool m_haveFrame = false;
};

// A fresh folder for files a test writes, made the asset search path and the writable
// folder for the test's life.
class TempFolder {
public:
    TempFolder() {
        m_path = testsupport::makeTempDir("render-test");
        m_oldPaths = eng::FileUtils::getInstance()->getSearchPaths();
        m_oldWritable = eng::FileUtils::getInstance()->getWritablePath();
        eng::FileUtils::getInstance()->setSearchPaths({m_path});
        eng::FileUtils::getInstance()->setWritablePath(m_path);
    }
    ~TempFolder() {
        eng::FileUtils::getInstance()->setSearchPaths(m_oldPaths);
        eng::FileUtils::getInstance()->setWritablePath(m_oldWritable);
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path, m_oldWritable;
    std::vector<std::string> m_oldPaths;
};

} // namespace rendertest
