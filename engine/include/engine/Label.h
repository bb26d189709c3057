#pragma once
// Text in a system font, rendered by the renderer with FreeType. The content size is
// the measured size of the text at the font size (design units = points); '\n' starts
// a new line and the alignment places the lines within the widest one. The text is
// drawn in the node's colour. The anchor point starts at the centre.
#include <memory>
#include <string>

#include "engine/Node.h"

namespace eng {
enum class TextAlignment { Left, Center, Right };
class Label : public Node {
public:
    // A label of `text` in the system font `font` (e.g. "Arial") at `fontSize` points.
    static Label* create(const std::string& text, const std::string& font, float fontSize);
    bool initWithString(const std::string& text, const std::string& font, float fontSize);
    const char* typeName() const override { return "Label"; }
    // Changes the text; the content size follows.
    void setString(const std::string& s);
    const std::string& getString() const { return m_text; }
    const std::string& getFontName() const { return m_font; }
    float getFontSize() const { return m_fontSize; }
    void setHorizontalAlignment(TextAlignment a) { m_align = a; }
    TextAlignment getHorizontalAlignment() const { return m_align; }
    // Renderer-private cache slot (the rendered text bitmap).
    std::shared_ptr<void> rendererData;

private:
    void updateContentSize();
    std::string m_text, m_font;
    float m_fontSize = 12;
    TextAlignment m_align = TextAlignment::Center;
};
// The size of `text` at `fontSize` in design units, measured with FreeType; without a
// font, an estimate of 0.6 x fontSize per character and fontSize per line.
Size measureText(const std::string& text, const std::string& font, float fontSize);
} // namespace eng
