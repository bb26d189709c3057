#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace eng {

TextureCache::~TextureCache() {
    for (auto& [name, tex] : m_textures)
        tex->release();
}

Texture2D* TextureCache::addImage(const std::string& file) {
    auto it = m_textures.find(file);
    if (it != m_textures.end()) return it->second;
    Texture2D* tex = new Texture2D();
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    Image img;
    if (path.empty() || !img.initWithFile(path) || !tex->initWithImage(img, file)) {
        // Kept under the name, so the miss is logged once and every sprite of it
        // shares one placeholder.
        engLog("Failed to load image: %s", file.c_str());
        tex->initPlaceholder(file);
    }
    m_textures[file] = tex;
    return tex;
}

Texture2D* TextureCache::textureForKey(const std::string& file) const {
    auto it = m_textures.find(file);
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> old;
    old.swap(m_textures);
    for (auto& [name, tex] : old)
        tex->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng
