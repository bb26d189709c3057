// Menus: which items can be hit, selection while the finger moves, activation at
// touch end, layout, and the picture states of image items.
#include "engine/Menu.h"
#include "CaseName.h"
#include "CoreTestSupport.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

namespace {
using coretest::CoreFixture;

// Drives menus through simulated touches and reads the result from counters that the item
// callbacks raise. The fixture builds 100 x 100 items and puts their menu at the origin, so under
// an untransformed parent an item's position is also its window position. Tests then press, move,
// lift or cancel touch 1 and compare selection and counts. The last tests need no touches: they
// check layout and which picture an image item shows.
class MenuTest : public CoreFixture {
protected:
    // An item of 100 x 100 centred on (x, y) of the window, alone in a menu at the origin.
    eng::MenuItem* item(float x, float y, int* fired) {
        // The callback keeps the raw pointer, so the counter must outlive every touch sent to the
        // item.
        auto* it = eng::MenuItem::create([fired](eng::Ref*) { ++*fired; });
        it->setContentSize(eng::Size(100, 100));
        it->setPosition(x, y);
        return it;
    }
    eng::Menu* menuWith(std::initializer_list<eng::MenuItem*> items, eng::Node* parent = nullptr) {
        auto* m = eng::Menu::create(items);
        // A new menu stands at the window centre, (384, 512); without this reset the items would
        // be shifted by that much.
        m->setPosition(0, 0);
        (parent ? parent : scene)->addChild(m);
        return m;
    }
    // Presses and lifts at the same point without a move, using the same touch id for both halves.
    void tap(float x, float y) {
        down(1, x, y);
        up(1, x, y);
    }
};

TEST_F(MenuTest, NewMenuStandsAtTheWindowCentreAsATargetedLayer) {
    auto* m = eng::Menu::create();
    EXPECT_EQ(m->getPosition(), eng::Vec2(384, 512));
    EXPECT_EQ(m->getContentSize(), eng::Size(768, 1024));
    EXPECT_TRUE(m->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(m->getTouchPriority(), eng::Menu::kMenuPriority);
    EXPECT_TRUE(m->isTouchEnabled());
    EXPECT_TRUE(m->isCascadeOpacityEnabled());
    // Being touch enabled is not enough: the menu is registered with the dispatcher only while it
    // is in the running scene, so adding registers it and removing takes it out again.
    EXPECT_FALSE(director()->getTouchDispatcher()->isRegistered(static_cast<eng::Ref*>(m)));
    scene->addChild(m);
    EXPECT_TRUE(director()->getTouchDispatcher()->isRegistered(static_cast<eng::Ref*>(m)));
    m->removeFromParent();
    EXPECT_FALSE(director()->getTouchDispatcher()->isRegistered(static_cast<eng::Ref*>(m)));
}

TEST_F(MenuTest, TapOnItemFiresOnceAtTouchEnd) {
    int fired = 0;
    menuWith({item(200, 200, &fired)});
    // 30 units off the centre on both axes, inside the half width of 50. The press alone must not
    // fire.
    down(1, 230, 170);
    EXPECT_EQ(fired, 0);
    up(1, 230, 170);
    EXPECT_EQ(fired, 1);
    tap(400, 400);
    EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, SelectsUnderTheFingerAndActivatesOnlyOverTheItem) {
    int a = 0, b = 0;
    eng::MenuItem* ia = item(200, 200, &a);
    eng::MenuItem* ib = item(400, 200, &b);
    menuWith({ia, ib});

    down(1, 200, 200);
    EXPECT_TRUE(ia->isSelected());
    // Sliding from one item to the other hands the selection over within a single touch, without a
    // new press.
    move(1, 400, 200);
    EXPECT_FALSE(ia->isSelected());
    EXPECT_TRUE(ib->isSelected());
    move(1, 600, 600);
    EXPECT_FALSE(ib->isSelected());
    up(1, 600, 600);
    // The touch ended over empty space, so having selected both items on the way counts for
    // nothing.
    EXPECT_EQ(a + b, 0);

    // Out and back in: fires the item it ends on.
    down(1, 200, 200);
    move(1, 600, 600);
    move(1, 410, 210);
    up(1, 410, 210);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);

    // Lifted off the item without a move in between: nothing fires.
    down(1, 200, 200);
    // The end position itself is tested for a hit. Relying on the item selected at the last press
    // or move would fire a here.
    up(1, 700, 900);
    EXPECT_EQ(a, 0);
    EXPECT_FALSE(ia->isSelected());
}

TEST_F(MenuTest, CancelledTouchUnselectsWithoutFiring) {
    int fired = 0;
    eng::MenuItem* it = item(200, 200, &fired);
    menuWith({it});
    down(1, 200, 200);
    cancel(1, 200, 200);
    EXPECT_FALSE(it->isSelected());
    EXPECT_EQ(fired, 0);
    // A fresh tap works, so the cancelled touch has not left the menu tracking a finger that is
    // gone.
    tap(200, 200);
    EXPECT_EQ(fired, 1);
}

struct HiddenCase {
    const char* what;
    // Changes one thing on the holder layer, the menu or the item. A plain function pointer
    // suffices because the lambdas in the table capture nothing.
    void (*hide)(eng::Node* root, eng::Menu* menu, eng::MenuItem* item);
};

class HiddenItemTest : public MenuTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenItemTest, IsNeverHit) {
    int fired = 0;
    auto* holder = eng::Layer::create();
    scene->addChild(holder);
    eng::MenuItem* it = item(200, 200, &fired);
    eng::Menu* m = menuWith({it}, holder);
    // Applied after the tree is built and in the scene, so the menu has to look at the current
    // state when the touch arrives, not at what held when the item was added.
    GetParam().hide(holder, m, it);
    tap(200, 200);
    EXPECT_EQ(fired, 0) << GetParam().what;
    EXPECT_FALSE(it->isSelected());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenItemTest,
    ::testing::Values(
        HiddenCase{"item invisible", [](eng::Node*, eng::Menu*, eng::MenuItem* i) { i->setVisible(false); }},
        HiddenCase{"item disabled", [](eng::Node*, eng::Menu*, eng::MenuItem* i) { i->setEnabled(false); }},
        HiddenCase{"item zero scale", [](eng::Node*, eng::Menu*, eng::MenuItem* i) { i->setScale(0); }},
        HiddenCase{"menu invisible", [](eng::Node*, eng::Menu* m, eng::MenuItem*) { m->setVisible(false); }},
        HiddenCase{"menu disabled", [](eng::Node*, eng::Menu* m, eng::MenuItem*) { m->setEnabled(false); }},
        HiddenCase{"ancestor invisible", [](eng::Node* r, eng::Menu*, eng::MenuItem*) { r->setVisible(false); }},
        HiddenCase{"ancestor zero X scale", [](eng::Node* r, eng::Menu*, eng::MenuItem*) { r->setScaleX(0); }},
        HiddenCase{"ancestor zero scale", [](eng::Node* r, eng::Menu*, eng::MenuItem*) { r->setScale(0); }}),
    [](const ::testing::TestParamInfo<HiddenCase>& i) { return testsupport::caseName(i.param.what); });

TEST_F(MenuTest, TopmostItemWinsWhereItemsOverlap) {
    int low = 0, high = 0;
    eng::MenuItem* a = item(200, 200, &low);
    eng::MenuItem* b = item(220, 220, &high);
    menuWith({a, b});
    // The point lies in both items: a covers 150 to 250 and b covers 170 to 270 on each axis. Both
    // have the same z order, so b is on top because it was added later.
    tap(210, 210);
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
}

TEST_F(MenuTest, HitAreaFollowsScaleAndParentTransform) {
    int fired = 0;
    auto* holder = eng::Layer::create();
    // Anchored at the middle of its top edge, the layer scales about (384, 1024), which stays
    // fixed on screen.
    holder->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    holder->setScaleX(1.1f);
    holder->setScaleY(0.85f);
    scene->addChild(holder);
    eng::MenuItem* it = item(384, 512, &fired);
    it->setScale(0.5f);
    menuWith({it}, holder);
    // The item's centre on screen: x stays 384, y = 1024 - (1024 - 512) * 0.85.
    const eng::Vec2 centre(384, 1024 - 512 * 0.85f);
    // At half scale the item reaches 25 units from its centre in layer space, or 27.5 on screen
    // after the 1.1 stretch, so 24 is just inside.
    tap(centre.x + 24, centre.y);
    EXPECT_EQ(fired, 1);
    // 50 * 1.1 = 55 units half width on screen; 60 is outside.
    tap(centre.x + 60, centre.y);
    EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    int fired = 0;
    eng::Menu* m = nullptr;
    // Captures m by reference because the menu is created only after its item; m must be set
    // before the first tap. The callback then takes the menu out of the scene while that menu is
    // still handling the touch end.
    auto* it = eng::MenuItem::create([&](eng::Ref*) {
        ++fired;
        m->removeFromParent();
    });
    it->setContentSize(eng::Size(100, 100));
    it->setPosition(200, 200);
    m = menuWith({it});
    tap(200, 200);
    // Runs a frame between the taps so that pooled references are let go and the second tap meets
    // the tree as it is after the removal.
    frame();
    tap(200, 200);
    EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, MenuRemovedWhileTrackingForgetsTheTouch) {
    int fired = 0;
    eng::MenuItem* it = item(200, 200, &fired);
    eng::Menu* m = menuWith({it});
    // Holds the menu, and through it the item, across the time when no parent owns it. The
    // reference is given back once the scene has taken it again.
    m->retain();
    down(1, 200, 200);
    m->removeFromParent();
    EXPECT_FALSE(it->isSelected());
    // The lift belongs to a touch that began before the removal. It must not fire, and it must not
    // block the tap made after the menu returns.
    up(1, 200, 200);
    EXPECT_EQ(fired, 0);
    scene->addChild(m);
    m->release();
    tap(200, 200);
    EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, AlignsItemsHorizontallyCentredWithPadding) {
    int f = 0;
    auto* a = item(0, 0, &f);
    auto* b = item(0, 0, &f);
    auto* c = item(0, 0, &f);
    // Layout has to use the scaled width, so b counts as 200 wide although its content is 100.
    b->setScaleX(2);
    auto* m = eng::Menu::create({a, b, c});
    m->alignItemsHorizontallyWithPadding(10);
    // Widths 100, 200, 100 and two gaps of 10: 420 in all, from -210 to 210.
    EXPECT_FLOAT_EQ(a->getPositionX(), -160);
    EXPECT_FLOAT_EQ(b->getPositionX(), 0);
    EXPECT_FLOAT_EQ(c->getPositionX(), 160);
    EXPECT_FLOAT_EQ(a->getPositionY(), 0);
    EXPECT_FLOAT_EQ(c->getPositionY(), 0);
}

TEST_F(MenuTest, ImageItemShowsThePictureOfItsState) {
    auto* it = eng::MenuItemImage::create("normal.png", "selected.png", "disabled.png", [](eng::Ref*) {});
    ASSERT_NE(it, nullptr);
    eng::Sprite* n = it->getNormalImage();
    eng::Sprite* s = it->getSelectedImage();
    eng::Sprite* d = it->getDisabledImage();
    ASSERT_TRUE(n && s && d);
    EXPECT_EQ(it->getContentSize(), n->getContentSize());
    EXPECT_EQ(it->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    // The picture sits by its lower left corner at the item's origin, so it covers the content
    // rectangle even though the item itself is anchored at its centre.
    EXPECT_EQ(n->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_EQ(n->getPosition(), eng::Vec2(0, 0));
    // Exactly one of the three pictures is visible in each state.
    EXPECT_TRUE(n->isVisible() && !s->isVisible() && !d->isVisible());
    it->selected();
    EXPECT_TRUE(!n->isVisible() && s->isVisible() && !d->isVisible());
    it->unselected();
    it->setEnabled(false);
    EXPECT_TRUE(!n->isVisible() && !s->isVisible() && d->isVisible());
}

TEST_F(MenuTest, ImageItemWithoutDisabledPictureShowsNormalWhenDisabled) {
    auto* it = eng::MenuItemImage::create("normal.png", "normal.png", [](eng::Ref*) {});
    it->setEnabled(false);
    // With no third picture, disabling falls back to the normal one instead of leaving the item
    // blank.
    EXPECT_TRUE(it->getNormalImage()->isVisible());
    EXPECT_FALSE(it->getSelectedImage()->isVisible());
}

TEST_F(MenuTest, ImageItemPicturesCanBeReplacedAndTintedLater) {
    auto* it = eng::MenuItemImage::create("a.png", "a.png", [](eng::Ref*) {});
    eng::Sprite* old = it->getNormalImage();
    // Keeps the replaced sprite alive so that its parent can still be read after the item drops
    // it.
    old->retain();
    it->setNormalImage("b.png");
    EXPECT_EQ(it->getNormalImage()->getImageFile(), "b.png");
    EXPECT_EQ(old->getParent(), nullptr);
    old->release();
    // Two children mean the new picture took the place of the old one and was not merely added
    // beside it.
    EXPECT_EQ(it->getChildrenCount(), 2u);
    it->setColor(eng::Color3B(10, 20, 30));
    // Tinting the item reaches both pictures, including the one put in later.
    EXPECT_EQ(it->getNormalImage()->getColor(), eng::Color3B(10, 20, 30));
    EXPECT_EQ(it->getSelectedImage()->getColor(), eng::Color3B(10, 20, 30));
}

} // namespace
