#pragma once
// Textures shared by file name. A sprite retains its texture, so removing a texture
// from the cache never invalidates a sprite that shows it. Pictures nothing shows any
// more stay cached for the next screen, up to a budget of pixel memory: past it, the
// director's frame drops the unused ones, least recently asked for first.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace eng {
class Texture2D;
class TextureCache {
public:
    // Loads on first use; a missing file logs one line naming it and yields a placeholder.
    Texture2D* addImage(const std::string& file);
    Texture2D* textureForKey(const std::string& file) const;
    void removeAllTextures();
    // Drops the textures nothing else holds.
    void removeUnusedTextures();
    size_t count() const { return m_textures.size(); }
    // Pixel bytes (4 per pixel) of the cached textures.
    size_t bytes() const { return m_bytes; }
    // The pixel bytes that unused textures may keep cached (kDefaultBudgetBytes at start).
    void setBudgetBytes(size_t bytes) { m_budget = bytes; }
    size_t budgetBytes() const { return m_budget; }
    // While over the budget, drops unused textures, least recently asked for first. The
    // director calls it between frames, when no caller holds a texture it has not
    // retained yet.
    void trimToBudget();
    static constexpr size_t kDefaultBudgetBytes = size_t(64) << 20;
    ~TextureCache();

private:
    struct Entry {
        Texture2D* texture;
        size_t bytes;
        uint64_t lastUse;
    };
    // Nothing but the cache holds it.
    static bool isUnused(const Entry& e);
    // Releases a cached texture and forgets it; the next entry.
    std::map<std::string, Entry>::iterator drop(std::map<std::string, Entry>::iterator it);
    std::map<std::string, Entry> m_textures;
    size_t m_bytes = 0;
    size_t m_budget = kDefaultBudgetBytes;
    uint64_t m_uses = 0;
};
} // namespace eng
