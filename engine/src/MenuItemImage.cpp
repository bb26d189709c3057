/*
 * Shows a menu item through up to three child sprites, one for each of the normal, selected and
 * disabled looks. Changes of picture or state end in updateImagesVisibility, which decides what is
 * visible. The normal picture also sets the content size and with it the hit area.
 */
#include "engine/MenuItemImage.h"

#include "CreateSupport.h"
#include "engine/Sprite.h"

namespace eng {

// The empty name means no disabled picture; a disabled item then shows the normal one.
MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, const MenuCallback& cb) {
    return create(normal, selected, std::string(), cb);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const MenuCallback& cb) {
    return createWith<MenuItemImage>(
        [&](MenuItemImage* m) { return m->initWithFiles(normal, selected, disabled, cb); });
}

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled,
                                  const MenuCallback& cb) {
    // Sets the enabled and selected flags first, because the image setters below read them to
    // choose the visible picture.
    if (!initWithCallback(cb)) return false;
    setNormalImage(Sprite::create(normal));
    if (!selected.empty()) setSelectedImage(Sprite::create(selected));
    if (!disabled.empty()) setDisabledImage(Sprite::create(disabled));
    return true;
}

namespace {
// Pictures sit at the item's origin with their bottom-left corner, so they cover
// the item's content rect.
void placePicture(Node* item, Sprite* s) {
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(Vec2(0, 0));
    item->addChild(s, 0);
}
} // namespace

// The sprite must not have a parent yet, as addChild refuses one that does. The child list keeps
// it alive; m_normal is a plain pointer to it. Null takes the picture away and resets the content
// size.
void MenuItemImage::setNormalImage(Sprite* s) {
    if (s == m_normal) return;
    if (s) {
        placePicture(this, s);
        // A picture placed late still takes the item's current colour, since setColor reaches just
        // the pictures present at the time.
        s->setColor(getColor());
    }
    if (m_normal) removeChild(m_normal, true);
    m_normal = s;
    setContentSize(s ? s->getContentSize() : Size());
    updateImagesVisibility();
}

// Leaves the content size alone, so a larger selected picture does not widen the hit area.
void MenuItemImage::setSelectedImage(Sprite* s) {
    if (s == m_selectedImg) return;
    if (s) {
        placePicture(this, s);
        s->setColor(getColor());
    }
    if (m_selectedImg) removeChild(m_selectedImg, true);
    m_selectedImg = s;
    updateImagesVisibility();
}

void MenuItemImage::setDisabledImage(Sprite* s) {
    if (s == m_disabled) return;
    if (s) {
        placePicture(this, s);
        s->setColor(getColor());
    }
    if (m_disabled) removeChild(m_disabled, true);
    m_disabled = s;
    updateImagesVisibility();
}

void MenuItemImage::setNormalImage(const std::string& file) { setNormalImage(Sprite::create(file)); }

void MenuItemImage::setSelectedImage(const std::string& file) { setSelectedImage(Sprite::create(file)); }

// The base call must come first, as the refresh reads the state it changes.
void MenuItemImage::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemImage::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateImagesVisibility();
}

// The item cascades its opacity, so the renderer applies it to the pictures; the
// pictures keep their own opacity (setting it too would apply it twice).
void MenuItemImage::setOpacity(uint8_t o) { MenuItem::setOpacity(o); }

void MenuItemImage::setColor(const Color3B& c) {
    MenuItem::setColor(c);
    // Each picture holds its own colour, so the item's colour is copied to those that exist.
    for (Sprite* s : {m_normal, m_selectedImg, m_disabled})
        if (s) s->setColor(c);
}

// Falls back to the normal picture when the fitting one is absent, so a pressed item without a
// selected picture does not vanish.
void MenuItemImage::updateImagesVisibility() {
    const bool enabled = isEnabled();
    const bool sel = isSelected();
    if (enabled) {
        if (m_normal) m_normal->setVisible(!(sel && m_selectedImg));
        if (m_selectedImg) m_selectedImg->setVisible(sel);
        if (m_disabled) m_disabled->setVisible(false);
    } else {
        // Disabled wins over selected: an item disabled while pressed shows its disabled look.
        if (m_normal) m_normal->setVisible(m_disabled == nullptr);
        if (m_selectedImg) m_selectedImg->setVisible(false);
        if (m_disabled) m_disabled->setVisible(true);
    }
}

} // namespace eng
