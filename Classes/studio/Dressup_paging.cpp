/*
 * Builds the wings popup and turns taps on it into a wing choice. When wing_flag is set, init
 * spreads the thumbnails over the pager's pages, and a finished touch is matched against the
 * thumbnails of page pageno, then against the dots. A hit goes to wing_method, which leaves its
 * result in the globals wing_no and isWingSet rather than calling the scene. The global pageno
 * ties the parts together: touch handling, pager and page indicator must agree on it, and it
 * counts from 1.
 */
#include "studio/Dressup_paging.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "shell/ActivityFrame.h"
#include "shell/PagedScrollLayer.h"
#include "studio/NumberedName.h"

namespace {

// Rows of 3, 2, 3 and 2; the rows of two sit between the columns of the rows of three.
const eng::Vec2 kSlots[Dressup_paging::kPerPage] = {{180, 755}, {390, 755}, {600, 755}, {290, 595}, {500, 595},
                                                    {180, 455}, {390, 455}, {600, 455}, {290, 310}, {500, 310}};
// Design coordinates like kSlots, 50 apart and centred on 395, next to the indicator picture's
// 396.
const float kDotX[Dressup_paging::kPages] = {295, 345, 395, 445, 495};

// Pages count from 1 but the arrays from 0, so pageno has to pass this test before it is used to
// work out an index.
bool validPage(int p) { return p >= 1 && p <= Dressup_paging::kPages; }

} // namespace

// Gives the unscaled design position, whereas thumbSlots holds the same points already scaled to
// the screen. Slot 4 gives (290, 595); a slot outside 1..10 gives the origin.
eng::Vec2 Dressup_paging::slotPosition(int slot) {
    if (slot < 1 || slot > kPerPage) return eng::Vec2(0, 0);
    return kSlots[slot - 1];
}

// The members have no initialisers, so tapLocked and the null tests on pager, pageIndicator and
// the dots depend on the object starting out zeroed.
Dressup_paging* Dressup_paging::create() { return eng::createZeroFilled<Dressup_paging>(); }

bool Dressup_paging::init() {
    if (!eng::Layer::init()) return false;
    const float sx = POSX(), sy = POSY(), avg = POSAVG();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Scales a design point to the screen, each axis by its own factor. Thumbnails and dots take
    // the single factor avg for their size instead, which keeps their proportions.
    auto at = [sx, sy](eng::Vec2 p) { return eng::Vec2(sx * p.x, sy * p.y); };

    setTouchEnabled(true);
    // Stays false for the first 0.2 s of the popup, until changeTouchValue sets it.
    isDrawingTouch = false;
    setKeypadEnabled(true);
    scheduleOnce(&Dressup_paging::changeTouchValue, 0.2f);

    // Stacking runs from the panel at 0 over the pager at 20 to the backdrop at 50. Indicator and
    // dots share order 50 and are added later, so they draw over the backdrop; the close button at
    // 10000 tops them all.
    popupBackdrop = eng::Sprite::create("PopUp_Background.png");
    popupBackdrop->setScale(sx, 1.15f * sy);
    popupBackdrop->setPosition(win.width / 2, win.height / 2 - 50.f);
    addChild(popupBackdrop, 50);
    thumbPanelBack = eng::Sprite::create("PopUp_thumb_panel_back.png");
    thumbPanelBack->setScale(sx, 1.15f * sy);
    thumbPanelBack->setPosition(win.width / 2, win.height / 2 - 25.f * sy);
    addChild(thumbPanelBack, 0);

    // Without wing_flag the popup has only its two background pictures and the close button;
    // pager, indicator and thumbnails stay null.
    if (wing_flag) {
        eng::AudioEngine::getInstance()->playEffect("now choose a wings .mp3");
        for (int s = 1; s <= kPerPage; ++s)
            thumbSlots[size_t(s - 1)] = at(kSlots[s - 1]);
        for (int p = 1; p <= kPages; ++p)
            wingPages[size_t(p - 1)] = eng::Layer::create();
        // Wing 23 goes to page index 22 / 10 = 2 and slot index 22 % 10 = 2, which is the third
        // slot of the third page. touchesEnded does the reverse sum, so both must change together.
        for (int n = 1; n <= kWings; ++n) {
            eng::Sprite* thumb = eng::Sprite::create(numbered("Thumb1_WINGS_%d.png", n));
            thumb->setScale(avg);
            wingPages[size_t((n - 1) / kPerPage)]->addChild(thumb, 10);
            thumb->setPosition(thumbSlots[size_t((n - 1) % kPerPage)]);
            thumb->setTag(n);
            wingThumbs[size_t(n - 1)] = thumb;
        }
        std::vector<eng::Layer*> pages(wingPages.begin(), wingPages.end());
        pager = PagedScrollLayer::create(pages, 0, eng::Rect(80 * sx, 165 * sy, 650 * sx, 768 * sy));
        addChild(pager, 20);
        // pageno outlives the popup; a value no page has opens the first page.
        if (!validPage(pageno)) pageno = 1;
        pager->GoToPage(pageno);

        pageIndicator = eng::Sprite::create("PopUp_slide-1.png");
        pageIndicator->setScale(avg);
        pageIndicator->setPosition(at(eng::Vec2(396, 188)));
        addChild(pageIndicator, 50);
        // The dots are fully transparent and serve only as tap areas, since the indicator picture
        // shows the current page. Their bounding boxes still count at opacity 0.
        for (int d = 1; d <= kPages; ++d) {
            eng::Sprite* dot = eng::Sprite::create("hidden.png");
            dot->setOpacity(0);
            dot->setScale(0.8f * avg);
            dot->setPosition(at(eng::Vec2(kDotX[d - 1], 187)));
            addChild(dot, 50);
            pageDots[size_t(d - 1)] = dot;
        }
        // Runs each frame, so the indicator follows pageno whoever changes it.
        schedule(&Dressup_paging::slider_texture_wing);
    }

    closeItem = eng::MenuItemImage::create("PopUp_cancle-button.png", "PopUp_cancle-button.png",
                                           [this](eng::Ref*) { close_popup(); });
    closeItem->setScale(sx, sy);
    closeItem->setPosition(at(eng::Vec2(670, 880)));
    closeMenu = eng::Menu::create(closeItem);
    closeMenu->setPosition(eng::Vec2(0, 0));
    addChild(closeMenu, 10000);

    ActivityFrame::reportScreen("Dressup_paging");

    setKeypadEnabled(true);
    return true;
}

// The start point is only logged; touchesEnded overwrites touchPoint before it tests anything.
void Dressup_paging::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    eng::Touch* t = eng::anyTouch(touches);
    if (!t) return;
    touchPoint = convertTouchToNodeSpace(t);
    engLog("posx->%3.0f,posy->%3.0f", touchPoint.x, touchPoint.y);
}

void Dressup_paging::touchesMoved(const eng::TouchSet&, eng::Event*) {}

// Thumbnails are tested before dots, so a touch that turns the page cannot also choose a wing from
// the new page.
void Dressup_paging::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    eng::Touch* t = eng::anyTouch(touches);
    if (!t) return;
    touchPoint = convertTouchToNodeSpace(t);
    engLog("posx->%3.0f,posy->%3.0f", touchPoint.x, touchPoint.y);

    // The pager handled this touch first, so Touch_Tap is this gesture's verdict.
    if (Touch_Tap == 1 && wing_flag && !tapLocked) {
        // Any accepted tap takes the lock, also one that hits no thumbnail.
        tapLocked = true;
        // The lock outlasts the thumbnail's 0.4 s bounce, so choices come at least 1.3 s apart.
        scheduleOnce(&Dressup_paging::touches_Enabled, 1.3f);
        // All pages use the same ten slots, so only the thumbnails of page pageno may be tested.
        // On page 3, slot 4 is wing 2 * 10 + 4 = 24.
        if (validPage(pageno)) {
            for (int s = 1; s <= kPerPage; ++s) {
                const int n = (pageno - 1) * kPerPage + s;
                eng::Sprite* thumb = wingThumbs[size_t(n - 1)];
                if (thumb && thumb->boundingBox().containsPoint(touchPoint)) wing_method(n);
            }
        }
    }
    // Dots need neither Touch_Tap nor the lock, so the page can be changed right after a choice.
    if (wing_flag && pager) {
        for (int d = 1; d <= kPages; ++d) {
            eng::Sprite* dot = pageDots[size_t(d - 1)];
            if (dot && dot->boundingBox().containsPoint(touchPoint)) {
                pageno = d;
                pager->GoToPage(d);
            }
        }
    }
}

void Dressup_paging::wing_method(int n) {
    // Keeps the index n - 1 within wingThumbs for callers other than the touch handler.
    if (n < 1 || n > kWings) return;
    const float sx = POSX(), sy = POSY();
    if (n < kWings) {
        eng::AudioEngine* audio = eng::AudioEngine::getInstance();
        audio->playEffect("5. sparkle for shoe.mp3");
        static const char* const praise[5] = {"looking very nice .mp3", "looking very preety .mp3", "nice choice .mp3",
                                              "it's looking very beatiful .mp3", "it's so beautiful.mp3"};
        // The unsigned remainder is 0..4, matching the five lines; the praise is started right
        // after the sparkle sound.
        audio->playEffect(praise[arc4random() % 5u]);
        complete_dressup[5] = true;
        wingParticle = eng::ParticleSystem::create("click_parti.plist");
        wingParticle->setScaleX(sx);
        wingParticle->setScaleY(sy);
        addChild(wingParticle, 10000);
        wingParticle->resetSystem();
        // Multiples of ten leave remainder 0 but belong in the last slot: wing 20 gives slot 10,
        // wing 23 gives slot 3. The burst then appears over the tapped thumbnail.
        const int slot = (n % kPerPage == 0) ? kPerPage : n % kPerPage;
        wingParticle->setPosition(thumbSlots[size_t(slot - 1)]);
    }
    // Wings 50 mean "none": no sparkle and no completion mark, but the scene is told.
    wingThumbs[size_t(n - 1)]->runAction(
        eng::Sequence::create({eng::ScaleTo::create(0.2f, 0.6f * sx), eng::ScaleTo::create(0.2f, sx)}));
    // The number is stored before the flag is raised, so code that sees isWingSet finds the new
    // choice in wing_no.
    wing_no = n;
    isWingSet = true;
}

// Both globals are reset before the popup goes, so other code no longer takes it for open.
void Dressup_paging::close_popup() {
    isPopupOpen = false;
    eng::AudioEngine::getInstance()->playEffect("other button.mp3");
    popup_open = 0;
    // Must stay last: removal can release the final reference to this object, after which no
    // member may be touched.
    removeFromParentAndCleanup(true);
}

void Dressup_paging::touches_Enabled(float) { tapLocked = false; }

void Dressup_paging::changeTouchValue(float) { isDrawingTouch = true; }

// The file name is compared first, so the texture is set only when the page has changed and not on
// each frame. With pageno 3 the picture is PopUp_slide-3.png; an invalid pageno leaves the old
// one.
void Dressup_paging::slider_texture_wing(float) {
    if (!pageIndicator || !validPage(pageno)) return;
    const std::string pic = numbered("PopUp_slide-%d.png", pageno);
    if (pageIndicator->getImageFile() != pic) pageIndicator->setTexture(pic);
}

void Dressup_paging::keyBackClicked() {
    // The dress-up scene gets the same key press and replaces the scene as well; two
    // replaces in one frame leave one picker (intended).
    ActivityFrame::leaveByBackKey("other button.mp3");
}
