/*
 * Maps file names to shared textures, owning one reference for each entry and keeping m_bytes as
 * the sum of their pixel sizes. addImage loads on a miss and stamps every use with a rising
 * counter; trimToBudget later uses those stamps to drop the longest unused textures first. Code
 * that keeps a texture must retain it, as the reference count alone tells whether it is in use.
 */
#include "engine/TextureCache.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace eng {

namespace {
// No picture of the pack comes near this; a bigger file is not one of ours.
constexpr size_t kMaxFileBytes = size_t(64) << 20;

// Four bytes a pixel, so 512 x 512 counts as 1,048,576 bytes.
size_t pixelBytes(const Texture2D* t) { return size_t(t->getPixelsWide()) * size_t(t->getPixelsHigh()) * 4; }
} // namespace

TextureCache::~TextureCache() {
    for (auto& [name, e] : m_textures)
        e.texture->release();
}

Texture2D* TextureCache::addImage(const std::string& file) {
    auto it = m_textures.find(file);
    if (it != m_textures.end()) {
        it->second.lastUse = ++m_uses;
        return it->second.texture;
    }
    // The reference from creation becomes the cache's own; the caller gets a plain pointer.
    Texture2D* tex = new Texture2D();
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    Image img;
    std::string data, why;
    if (path.empty())
        why = "not found";
    else if (!FileUtils::readFile(path, data, kMaxFileBytes, &why))
        ; // why says it
    else if (!img.initWithPngData(reinterpret_cast<const uint8_t*>(data.data()), data.size(), &why))
        ; // why says it
    else if (!tex->initWithImage(img, file))
        why = "not a usable picture";
    if (!why.empty()) {
        // Kept under the name, so the miss is logged once, in one line, and every
        // sprite of it shares one placeholder.
        engLog("Failed to load image: %s (%s)", file.c_str(), why.c_str());
        tex->initPlaceholder(file);
    }
    const size_t bytes = pixelBytes(tex);
    m_textures[file] = Entry{tex, bytes, ++m_uses};
    m_bytes += bytes;
    return tex;
}

Texture2D* TextureCache::textureForKey(const std::string& file) const {
    auto it = m_textures.find(file);
    return it == m_textures.end() ? nullptr : it->second.texture;
}

void TextureCache::removeAllTextures() {
    // The map is emptied before any release, so the cache is already consistent while textures are
    // being destroyed.
    std::map<std::string, Entry> old;
    old.swap(m_textures);
    m_bytes = 0;
    for (auto& [name, e] : old)
        e.texture->release();
}

// A count of 1 means that only the cache's reference is left.
bool TextureCache::isUnused(const Entry& e) { return e.texture->getReferenceCount() == 1; }

std::map<std::string, TextureCache::Entry>::iterator TextureCache::drop(std::map<std::string, Entry>::iterator it) {
    m_bytes -= it->second.bytes;
    it->second.texture->release();
    return m_textures.erase(it);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();)
        it = isUnused(it->second) ? drop(it) : std::next(it);
}

// Textures in use are never dropped, so the total can stay above the budget afterwards.
void TextureCache::trimToBudget() {
    if (m_bytes <= m_budget) return;
    std::vector<std::map<std::string, Entry>::iterator> unused;
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it)
        if (isUnused(it->second)) unused.push_back(it);
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    // Erasing from a std::map invalidates only the erased iterator, so the collected ones stay
    // usable.
    for (auto it : unused) {
        if (m_bytes <= m_budget) break;
        drop(it);
    }
}

} // namespace eng
