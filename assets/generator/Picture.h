#pragma once
// Draws one picture of the pack, then encodes it as PNG. A picture that a family of
// art/ draws is drawn that way; the others (and every picture in boxes mode) get the
// manifest's shape in its colour, a darker 2-pixel border and the file name on it.
#include <cstdint>
#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

// Straight-alpha RGBA8, rows top to bottom.
struct Canvas {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

class TextPrinter; // FreeType face, may be absent

// How a picture was drawn: its plain shape (the colouring book's kinds, invisible hit
// areas, overlays kept on purpose), its drawing, or a labelled box because no family
// draws it yet. `clash` names two patterns that both claim the picture.
enum class Drawn { Shape, Art, Box };
struct DrawReport {
    Drawn how = Drawn::Shape;
    std::string clash;
};

// `boxes`: every picture as its labelled box, for finding hit areas.
Canvas drawPicture(const PictureSpec& pic, TextPrinter* text, bool boxes = false, DrawReport* report = nullptr);

// PNG bytes of the canvas (8-bit RGBA, fixed settings, so the same canvas always gives
// the same bytes). False when libpng reports an error.
bool encodePng(const Canvas& c, std::vector<uint8_t>& out);

// Prints short text lines with the system sans-serif face found through fontconfig.
class TextPrinter {
public:
    TextPrinter();
    ~TextPrinter();
    TextPrinter(const TextPrinter&) = delete;
    TextPrinter& operator=(const TextPrinter&) = delete;
    bool ok() const { return m_face != nullptr; }
    const std::string& fontFile() const { return m_file; }
    // Prints `text` centred in the canvas in `rgb`, choosing the largest size from 14 px
    // down to 7 px that fits (one line, else two lines split at a separator); prints
    // nothing when nothing fits inside the margin.
    void printCentred(Canvas& c, const std::string& text, uint8_t r, uint8_t g, uint8_t b, int margin);

private:
    int measure(const std::string& s, int px);
    void drawLine(Canvas& c, const std::string& s, int px, int x, int baseline, uint8_t r, uint8_t g, uint8_t b);
    void* m_library = nullptr;
    void* m_face = nullptr;
    std::string m_file;
};

} // namespace assetgen
