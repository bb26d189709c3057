#pragma once
// Renderer internals shared by the renderer, the render texture and the tests: the
// pixman drawing surface, the blend-function table and the tree walk.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <pixman.h>

#include "engine/Geometry.h"

namespace eng {
class Node;
class Texture2D;
class Image;

namespace render {

// Our pixels are bytes R, G, B, A. pixman is told they are a8r8g8b8 (bytes B, G, R, A),
// the layout its fast paths serve, so red and blue trade places inside pixman. Every
// operator treats the colour channels alike, so pictures come out right; only solid
// colours handed to pixman must swap their red and blue, which pixmanColour does.
constexpr pixman_format_code_t kPixelFormat = PIXMAN_a8r8g8b8;

// A solid colour for pixman, components 0-1 (clamped), in our channel order.
pixman_color_t pixmanColour(float r, float g, float b, float a);

struct DrawList;

// A premultiplied RGBA8 pixel buffer (bytes R, G, B, A; rows top to bottom) to draw
// into. The pixels are the caller's; the surface only points at them. Draws are
// recorded, then made by the renderer's workers, each over its own rows, when the
// surface is flushed or goes away: the pixels are the same for any number of workers.
class Surface {
public:
    Surface(uint8_t* pixels, int w, int h);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    uint32_t* pixels() const { return m_pixels; }
    int width() const { return m_w; }
    int height() const { return m_h; }
    // The clip in pixels (always inside the surface); drawing touches only this box.
    const pixman_box32_t& clip() const { return m_clip; }
    void setClip(const pixman_box32_t& box);
    // Makes every draw recorded so far.
    void flush();
    DrawList& list() { return *m_list; }

private:
    uint32_t* m_pixels = nullptr;
    int m_w = 0, m_h = 0;
    pixman_box32_t m_clip{0, 0, 0, 0};
    std::unique_ptr<DrawList> m_list;
};

// How a blend function becomes a pixman operator (see the table in Renderer.h).
pixman_op_t pixmanOperatorFor(const BlendFunc& f);

// A colour tint and an opacity applied to a picture: rgb 0-255, opacity 0-255.
struct Tint {
    uint8_t r = 255, g = 255, b = 255, opacity = 255;
    bool isWhite() const { return r == 255 && g == 255 && b == 255; }
};

// Draws `src` (premultiplied) through `srcToPixels`, which maps source pixel coordinates
// (origin top left, y down) to surface pixels, with a tint and blend function. The
// draw reads the pixels when the surface is flushed; `keep` holds whatever owns them
// until then.
void drawImage(Surface& dst, pixman_image_t* src, int srcW, int srcH, const AffineTransform& srcToPixels,
               const Tint& tint, const BlendFunc& blend, std::shared_ptr<const void> keep = {});
// The same, knowing the texture `src` came from (so tinted copies are cached on it), and
// optionally clipped to a polygon in surface pixels, star-shaped about its first vertex.
void drawPicture(Surface& dst, Texture2D* tex, pixman_image_t* src, int srcW, int srcH,
                 const AffineTransform& srcToPixels, const Tint& tint, const BlendFunc& blend,
                 const std::vector<Vec2>* clipFan);
// The same for a node that keeps `slot` for the renderer. A turned picture drawn again
// under the same mapping and tint is composited from its samples of the last draw,
// kept in the slot, through pixman's unscaled paths; the pixels are the same.
void drawPicture(Surface& dst, Texture2D* tex, pixman_image_t* src, int srcW, int srcH,
                 const AffineTransform& srcToPixels, const Tint& tint, const BlendFunc& blend,
                 const std::vector<Vec2>* clipFan, std::shared_ptr<void>* slot, std::shared_ptr<const void> keep = {});

// Draws a solid colour (premultiplied, components 0-1) through the coverage `mask` (a8),
// which `maskToPixels` maps onto the surface, sampled bilinearly.
void drawCoverage(Surface& dst, pixman_image_t* mask, int maskW, int maskH, const AffineTransform& maskToPixels,
                  float r, float g, float b, float a, std::shared_ptr<const void> keep);

// Fills `box` (inside the surface) with a solid colour under `op`.
void fillBox(Surface& dst, pixman_op_t op, const pixman_color_t& colour, const pixman_box32_t& box);

// Blends black OVER `box` with an alpha going from `alphaFrom` at x = `from` to
// `alphaTo` at x = `to` (surface pixels), constant beyond them.
void fillHorizontalShade(Surface& dst, const pixman_box32_t& box, float from, float to, float alphaFrom, float alphaTo);

// Fills a polygon (surface pixels, star-shaped about its first vertex) with a
// premultiplied colour (components 0-1).
void fillPolygon(Surface& dst, const std::vector<Vec2>& pts, float r, float g, float b, float a, pixman_op_t op);

// The pixman image of a texture, cached on the texture (recreated when its pixels change).
pixman_image_t* textureImage(Texture2D* tex);

// Walks `root` (skipping invisible subtrees) and draws it. `worldToPixels` maps world
// coordinates to surface pixels; `parentToWorld` is the transform of root's parent.
void drawTree(Surface& dst, Node* root, const AffineTransform& worldToPixels, const AffineTransform& parentToWorld);

// Straight RGBA to premultiplied and back, in place or into another buffer.
void premultiply(const uint8_t* straight, uint8_t* premul, size_t pixelCount);
void unpremultiply(const uint8_t* premul, uint8_t* straight, size_t pixelCount);

} // namespace render
} // namespace eng
