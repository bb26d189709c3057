#pragma once
// A menu item shown by pictures: normal, selected (while the finger is on it) and
// disabled (while disabled; falls back to normal). Its content size is the normal
// picture's. Pictures can be changed later; opacity and colour pass to the pictures.
#include <string>

#include "engine/MenuItem.h"

namespace eng {
class Sprite;
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const MenuCallback& cb);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, const MenuCallback& cb);
    bool initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled,
                       const MenuCallback& cb);
    const char* typeName() const override { return "MenuItemImage"; }

    void setNormalImage(Sprite* s);
    void setSelectedImage(Sprite* s);
    void setDisabledImage(Sprite* s);
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    Sprite* getNormalImage() const { return m_normal; }
    Sprite* getSelectedImage() const { return m_selectedImg; }
    Sprite* getDisabledImage() const { return m_disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;
    void setOpacity(uint8_t o) override;
    void setColor(const Color3B& c) override;

private:
    void updateImagesVisibility();
    Sprite* m_normal = nullptr;
    Sprite* m_selectedImg = nullptr;
    Sprite* m_disabled = nullptr;
};
} // namespace eng
