/*
 * Keeps a label's content size in step with its text, measuring again at creation and whenever the
 * string changes.
 */
#include "engine/Label.h"

namespace eng {

// The label comes back autoreleased, so the caller must retain it or add it to a parent to keep
// it.
Label* Label::create(const std::string& text, const std::string& font, float fontSize) {
    auto* label = new Label();
    if (!label->initWithString(text, font, fontSize)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool Label::initWithString(const std::string& text, const std::string& font, float fontSize) {
    if (!Node::init()) return false;
    m_text = text;
    m_font = font;
    // A size of 0 or less (or NaN) would measure and draw nothing sensible.
    m_fontSize = fontSize > 0 && fontSize < 4096 ? fontSize : 12;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    updateContentSize();
    return true;
}

void Label::setString(const std::string& s) {
    // Setting the same text again skips the measuring.
    if (s == m_text) return;
    m_text = s;
    updateContentSize();
}

void Label::updateContentSize() { setContentSize(measureText(m_text, m_font, m_fontSize)); }

} // namespace eng
