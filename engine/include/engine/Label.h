#pragma once
// Text in a system font, rendered by the renderer with FreeType. The content size is
// the measured size of the text at the font size (design units = points).
#include <string>

#include "engine/Node.h"

namespace eng {
enum class TextAlignment { Left, Center, Right };
class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& font, float fontSize);
    bool initWithString(const std::string& text, const std::string& font, float fontSize);
    const char* typeName() const override { return "Label"; }
    void setString(const std::string& s);
    const std::string& getString() const { return m_text; }
    const std::string& getFontName() const { return m_font; }
    float getFontSize() const { return m_fontSize; }
    void setHorizontalAlignment(TextAlignment a) { m_align = a; }
    TextAlignment getHorizontalAlignment() const { return m_align; }

private:
    void updateContentSize();
    std::string m_text, m_font;
    float m_fontSize = 12;
    TextAlignment m_align = TextAlignment::Center;
};
// Text measurement, provided by the renderer (FreeType); falls back to an estimate.
Size measureText(const std::string& text, const std::string& font, float fontSize);
} // namespace eng
