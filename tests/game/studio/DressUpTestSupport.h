#pragma once
// The dress-up scene's places in its own layer coordinates and the few gestures the
// tests repeat (choosing a garment, a back hair, wings).
#include "StudioTestSupport.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "shell/PassThroughMenu.h"
#include "shell/SettingPanel.h"
#include "studio/OutfitPopup.h"

namespace dressup {
const eng::Vec2 kHairButton(691, 836);
const eng::Vec2 kTopButton(691, 721);
const eng::Vec2 kBottomButton(691, 606);
const eng::Vec2 kDressButton(691, 491);
const eng::Vec2 kShoesButton(691, 376);
const eng::Vec2 kWingsButton(691, 261);
const eng::Vec2 kPopupClose(691, 870);
// Inside the clothing close box but outside the hair button and the wings popup's
// close item.
const eng::Vec2 kCloseBoxOnly(715, 895);
const eng::Vec2 kStripClose(670, 562);
const eng::Vec2 kSideButtons[4] = {kDressButton, kTopButton, kBottomButton, kShoesButton};

inline eng::Vec2 backThumb(int i) { return backHairThumb(i); }
inline eng::Vec2 frontThumb(int i) { return frontHairThumb(i); }
inline eng::Vec2 pageDot(int d) { return eng::Vec2(295.f + 50.f * float(d - 1), 187.f); }
} // namespace dressup

class DressUpTest : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        openDressUp();
    }
    // Opens the slot's popup, taps item n and waits until the popup and the lock are gone.
    void chooseGarment(int slot, int n) {
        tap(dress, dressup::kSideButtons[slot]);
        tap(dress, garmentThumbPosition(kGarmentSlots[slot].itemCount, n));
        session->wait(1.3f);
    }
    // Opens the strips, waits for the slide-in, taps back thumbnail i and closes them.
    void chooseBackHair(int i) {
        tap(dress, dressup::kHairButton);
        session->wait(1.8f);
        tap(dress, dressup::backThumb(i));
        tap(dress, dressup::kStripClose);
    }
    Dressup_paging* wingsPopup() const { return dynamic_cast<Dressup_paging*>(dress->getChildByTag(50)); }
    size_t wingsPopups() const {
        size_t n = 0;
        for (eng::Node* c : dress->getChildren())
            if (c->getTag() == 50 && dynamic_cast<Dressup_paging*>(c)) ++n;
        return n;
    }
    // Opens the wings popup, waits out the opening tap's lock, jumps to the page by its
    // dot, waits out that lock too, and taps wing n; then waits until the scene wore it.
    void chooseWings(int n) {
        tap(dress, dressup::kWingsButton);
        session->wait(1.4f);
        const int page = (n - 1) / 10 + 1;
        tap(dress, dressup::pageDot(page));
        session->wait(1.4f);
        tap(dress, Dressup_paging::slotPosition((n - 1) % 10 + 1));
        session->wait(2.2f);
    }
};
