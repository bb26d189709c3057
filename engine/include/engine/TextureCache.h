#pragma once
// Textures shared by file name. A sprite retains its texture, so removing a texture
// from the cache never invalidates a sprite that shows it.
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
    ~TextureCache();

private:
    std::map<std::string, Texture2D*> m_textures;
};
} // namespace eng
