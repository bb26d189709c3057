/*
 * Builds a colouring page and paints on it by stamping a brush sprite into a render texture along
 * each finger move. The brush itself holds the mode: a palette leaf gives it the paint blend and a
 * colour, the eraser swaps only the blend, and stampAlong draws with whatever it holds. Start-up
 * runs in stages: init lays out the page, a one-shot slides the panel in and gives the brush its
 * size, and a second one builds the palette and eraser. Two flags gate the paint sound, one for
 * the mode and one for the interval.
 */
#include "minigames/Phase6_DrawingView.h"

#include <cmath>
#include <cstdio>

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/ParticleSetup.h"
#include "shell/PassThroughMenu.h"
#include "shell/SettingPanel.h"

namespace {
// Paint lays the brush over what is there; the eraser takes away as much of the paint
// as the stamp is opaque.
constexpr eng::BlendFunc kPaintBlend{eng::BlendFactor::One, eng::BlendFactor::OneMinusSrcAlpha};
// A stamp pixel of alpha 0.25 leaves 0.75 of the paint beneath it, whatever the brush's colour,
// since the source adds nothing.
constexpr eng::BlendFunc kEraseBlend{eng::BlendFactor::Zero, eng::BlendFactor::OneMinusSrcAlpha};

// Leaf n uses entry n - 1, so the order has to follow the numbers in the ph6_ColorLeaf pictures.
const eng::Color3B kLeafColours[Phase6_DrawingView::kColourCount] = {
    {119, 58, 34}, {255, 211, 155}, {153, 220, 0},  {255, 131, 250}, {255, 240, 0},
    {238, 154, 0}, {220, 29, 65},   {161, 26, 211}, {122, 202, 255}, {255, 255, 255},
};
// Leaves carry tags 1001 to 1010; subtracting the base gives the leaf number, and a sender without
// such a tag falls outside 1 to 10.
constexpr int kLeafTagBase = 1000;
constexpr int kPageCount = 14;

void play(const char* file) { eng::AudioEngine::getInstance()->playEffect(file); }
} // namespace

Phase6_DrawingView* Phase6_DrawingView::create() { return eng::createZeroFilled<Phase6_DrawingView>(); }

eng::Scene* Phase6_DrawingView::scene() { return eng::Scene::createWithLayer<Phase6_DrawingView>(); }

eng::Color3B Phase6_DrawingView::colourOfLeaf(int leaf) {
    if (leaf < 1 || leaf > kColourCount) return eng::Color3B(255, 255, 255);
    return kLeafColours[leaf - 1];
}

// The mode is read back from the brush's blend rather than kept in a flag, so the two can't
// disagree. Before a brush exists the answer is false.
bool Phase6_DrawingView::isErasing() const {
    if (!brush) return false;
    const eng::BlendFunc& b = brush->getBlendFunc();
    return b.src == kEraseBlend.src && b.dst == kEraseBlend.dst;
}

bool Phase6_DrawingView::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    // Has to be set here: the flags start at zero, and a false value would keep painting silent
    // until a leaf is tapped.
    paintSoundOn = true;
    const float sx = POSX(), sy = POSY();

    Phase6_setting = SettingPanel::create();
    addChild(Phase6_setting, 500);
    Phase6_setting->Hide_Buttons();
    ph6_particleViewComplete = ParticleSetup::create();
    addChild(ph6_particleViewComplete, 500);

    background = eng::Sprite::create("ph6_IPad_bg.png");
    background->setPosition(384 * sx, 512 * sy);
    background->setScaleX(sx);
    background->setScaleY(sy);
    addChild(background, 0);

    // The layer's origin sits at the page centre, so paper and lineArt need no position of their
    // own. They share a z, and lineArt shows above the paper because it is added second.
    pageLayer = eng::Layer::create();
    pageLayer->setPosition(384 * sx, 512 * sy);
    addChild(pageLayer, 2);
    paper = eng::Sprite::create("ph6_Page.png");
    paper->setScaleX(sx);
    paper->setScaleY(sy);
    pageLayer->addChild(paper, 2);
    // Pictures 1 to 14 for the 0-based DrawingPage; anything else shows the first.
    const int page = DrawingPage >= 0 && DrawingPage < kPageCount ? DrawingPage + 1 : 1;
    char name[40];
    std::snprintf(name, sizeof name, "drwaingObjectBig_%d.png", page);
    lineArt = eng::Sprite::create(name);
    lineArt->setScaleX(sx);
    lineArt->setScaleY(sy);
    pageLayer->addChild(lineArt, 2);

    overlay = eng::Sprite::create("ph6_ipad_bg_dummy.png");
    overlay->setPosition(384 * sx, 512 * sy);
    overlay->setScaleX(sx);
    overlay->setScaleY(sy);
    overlay->setVisible(false);
    addChild(overlay, 45);

    sidePanel = eng::Sprite::create("ph6_Panel.png");
    sidePanel->setPosition(1103 * sx, 500 * sy);
    sidePanel->setScaleX(sx);
    sidePanel->setScaleY(sy);
    addChild(sidePanel, 50);

    // Below the background: what shows of the brush are the stamps it leaves. Scale 0
    // until the panel comes in, so early strokes leave nothing.
    brush = eng::Sprite::create("ph6_Brush.png");
    brush->setPosition(384 * sx, 512 * sy);
    brush->setScale(0);
    brush->setColor(colourOfLeaf(kStartColour));
    brush->setBlendFunc(kPaintBlend);
    addChild(brush, -1);

    // Sized in scaled units to cover the design area. Added after pageLayer at the same z, it
    // draws over the page. If creation fails the pointer stays null, and stampAlong and
    // describeState pass over it.
    paintTexture = eng::RenderTexture::create(int(768 * sx), int(1024 * sy));
    if (paintTexture) {
        paintTexture->setPosition(384 * sx, 512 * sy);
        addChild(paintTexture, 2);
    }

    ph6_particleViewComplete->ResetParticle(false, eng::Vec2(523 * sx, 770 * sy), 0);
    scheduleOnce(&Phase6_DrawingView::showScrollPanel, 1.0f);
    ActivityFrame::reportScreen("Phase6_DrawingView");
    setKeypadEnabled(true);

    menuButton = ActivityFrame::addMenuButton(
        this, [this](eng::Ref* s) { method_level(s); }, &menuButtonMenu);
    menuButton->setScaleX(sx);
    menuButton->setScaleY(0.8f * sy);
    return true;
}

void Phase6_DrawingView::showScrollPanel(float) {
    const float sx = POSX(), sy = POSY();
    overlay->setVisible(true);
    sidePanel->runAction(eng::MoveTo::create(0.5f, eng::Vec2(703 * sx, 500 * sy)));
    // The wait outlasts the panel's 0.5 s slide, so the palette appears on a panel already at
    // rest.
    scheduleOnce(&Phase6_DrawingView::create_Color_scrollview, 1.0f);
    scheduleOnce(&Phase6_DrawingView::soundPaintTime, 1.5f);
    brush->setScale(POSAVG());
    panelShown = true;
}

void Phase6_DrawingView::create_Color_scrollview(float) {
    const float sx = POSX(), sy = POSY();
    // A window 655 high onto a strip of 1040, so the leaves must be scrolled to reach them all.
    paletteView = eng::ScrollView::create(eng::Size(200, 655), eng::Node::create());
    paletteView->setPosition(662 * sx, 173 * sy);
    paletteView->setContentSize(eng::Size(200, 1040));
    paletteView->setDirection(eng::ScrollDirection::Vertical);
    addChild(paletteView, 50);

    for (int i = 1; i <= kColourCount; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "ph6_ColorLeaf_%d.png", i);
        eng::MenuItemImage* item = eng::MenuItemImage::create(name, name, [this](eng::Ref* s) { set_Color(s); });
        item->setScaleX(sx);
        item->setScaleY(sy);
        item->setTag(kLeafTagBase + i);
        colourItems[i - 1] = item;
        PassThroughMenu* menu = PassThroughMenu::create(item, nullptr);
        // Leaves start at -500, -400 and so on up to 400, each 570 below its final place, so the
        // whole column rises together.
        menu->setPosition(40, -500 + 100 * (i - 1));
        paletteView->getContainer()->addChild(menu);
        colourMenus[i - 1] = menu;
    }
    // The leaves rise into place at 70, 170, ..., 970 of the strip.
    for (int i = 1; i <= kColourCount; ++i)
        colourMenus[i - 1]->runAction(eng::MoveTo::create(1.5f, eng::Vec2(40, 70 + 100 * (i - 1))));

    eraserItem =
        eng::MenuItemImage::create("ph6_ereser.png", "ph6_ereser.png", [this](eng::Ref* s) { Eraser_Action(s); });
    eraserItem->setScaleX(sx);
    eraserItem->setScaleY(sy);
    eraserMenu = eng::Menu::create(eraserItem);
    eraserMenu->setPosition(1203 * sx, 880 * sy);
    addChild(eraserMenu, 50);
    eraserMenu->runAction(eng::MoveTo::create(0.5f, eng::Vec2(703 * sx, 880 * sy)));
}

void Phase6_DrawingView::soundPaintTime(float) { play("it's painting time.mp3"); }

void Phase6_DrawingView::set_Color(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    const int leaf = item ? item->getTag() - kLeafTagBase : 0;
    // Only the ten leaves call this; anything else would index past the palette.
    if (leaf < 1 || leaf > kColourCount) return;
    const float sx = POSX(), sy = POSY();
    selectedColour = leaf;
    brush->setBlendFunc(kPaintBlend);
    engLog("hello");
    eng::MenuItemImage* leafItem = colourItems[leaf - 1];
    // A tap during the leaf's bounce only brings the brush back from the eraser: it keeps
    // its colour, and the paint sound stays as it was (intended).
    if (leafItem->getNumberOfRunningActions() > 0) return;
    // The bounce lasts 0.5 s and doubles as the guard above: while it runs, a repeat tap neither
    // restarts it nor plays a sound.
    leafItem->runAction(
        eng::Sequence::create({eng::ScaleTo::create(0.2f, 0.8f * sx, 0.8f * sy), eng::ScaleTo::create(0.3f, sx, sy)}));
    play("tap button.mp3");
    paintSoundOn = true;
    // A line already pending keeps its time (the scheduler's rule): a second request adds nothing.
    if (arc4random() % 2 == 1)
        scheduleOnce(&Phase6_DrawingView::soundAppriciate, 2.0f);
    else
        scheduleOnce(&Phase6_DrawingView::soundChooseColor, 2.0f);
    brush->setColor(colourOfLeaf(selectedColour));
}

// Unlike with a leaf, a tap during the 0.7 s bounce changes nothing at all. The brush's colour is
// left alone, as the erase blend ignores it.
void Phase6_DrawingView::Eraser_Action(eng::Ref*) {
    if (eraserItem->getNumberOfRunningActions() > 0) return;
    const float sx = POSX(), sy = POSY();
    eraserItem->runAction(
        eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.1f * sx, sy), eng::ScaleTo::create(0.5f, sx, sy)}));
    brush->setBlendFunc(kEraseBlend);
    play("tap button.mp3");
    // The paint sound is for colour only; the next accepted leaf tap turns it on again.
    paintSoundOn = false;
}

void Phase6_DrawingView::soundChooseColor(float) {
    switch (arc4random() % 3) {
    case 1:
        play("paint it well .mp3");
        break;
    case 2:
        play("choose your favorite color .mp3");
        break;
    default:
        play("choose the different colors.mp3");
        break;
    }
}

void Phase6_DrawingView::soundAppriciate(float) {
    static const char* const kLines[7] = {
        "beautiful .mp3", "smart .mp3",      "looks good .mp3", "good color .mp3", "great color combination .mp3",
        "fantastic .mp3", "nice design .mp3"};
    play(kLines[arc4random() % 7]);
}

// Fires 0.3 s after a paint sound to let the next one play; without the gap each move event could
// start another.
void Phase6_DrawingView::ChangeFlagPaintSound(float) { paintSoundBusy = false; }

// No stamp is made here, so a tap without a move leaves no paint.
void Phase6_DrawingView::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    if (eng::Touch* t = eng::anyTouch(touches)) touchPoint = convertTouchToNodeSpace(t);
    engLog("begun");
}

// Lowers each stamp by shift and returns how many were made, 0 when there is no texture or the
// move is too short. The brush is moved for every stamp and stays at the last one.
int Phase6_DrawingView::stampAlong(const eng::Vec2& current, const eng::Vec2& previous, float shift) {
    if (!paintTexture) return 0;
    const float d = std::hypot(current.x - previous.x, current.y - previous.y);
    // Written as a negation so that NaN fails too; the finite test keeps an infinite length out of
    // the int conversion below.
    if (!(d > 1) || !std::isfinite(d)) return 0;
    int stamps = 0;
    paintTexture->begin();
    // One stamp per whole unit, from just short of the previous point up to the current one.
    for (int n = int(d) - 1; n >= 0; --n) {
        // For a move from x = 0 to x = 5, n runs from 4 to 0, t goes 0.8, 0.6 down to 0, and the
        // stamps land at 1, 2, 3, 4 and 5. The previous point is left out, as an earlier move that
        // stamped already ended on it.
        const float t = float(n) / d;
        brush->setPosition(current.x + (previous.x - current.x) * t, current.y - shift + (previous.y - current.y) * t);
        paintTexture->drawNode(brush);
        ++stamps;
    }
    paintTexture->end();
    return stamps;
}

void Phase6_DrawingView::touchesMoved(const eng::TouchSet& touches, eng::Event*) {
    eng::Touch* t = eng::anyTouch(touches);
    if (!t) return;
    const float sx = POSX(), sy = POSY();
    touchPoint = convertTouchToNodeSpace(t);
    engLog("move");
    // The rectangle limits the sound alone; stamping goes ahead wherever the finger is. It is
    // tested in layer coordinates, while stampAlong gets the touch's own locations.
    if (touchPoint.x > 90 * sx && touchPoint.y > 108 * sy && touchPoint.x < 640 * sx && touchPoint.y < 900 * sy &&
        panelShown && !paintSoundBusy && paintSoundOn) {
        play("paint tap.mp3");
        paintSoundBusy = true;
        scheduleOnce(&Phase6_DrawingView::ChangeFlagPaintSound, 0.3f);
    }
    const eng::Vec2 current = t->getLocation(), previous = t->getPreviousLocation();
    // The store is read once for a move that stamps, not for each of its stamps; a move
    // too short to stamp does not read it.
    const float d = std::hypot(current.x - previous.x, current.y - previous.y);
    if (!(d > 1) || !std::isfinite(d)) return;
    float shift = I5_Height;
    if (eng::UserDefault::getInstance()->getBoolForKey("isAdLoaded", false)) {
        shift = kAdShift * sy;
        engLog("adddddd");
    } else {
        engLog("nooooo   adddddd");
    }
    stampAlong(current, previous, shift);
}

// Both ways a stroke can end meet here. An empty touch set keeps the old touchPoint but still
// clears the busy flag.
void Phase6_DrawingView::endStroke(const eng::TouchSet& touches) {
    if (eng::Touch* t = eng::anyTouch(touches)) touchPoint = convertTouchToNodeSpace(t);
    engLog("end");
    // The next stroke may sound at once.
    paintSoundBusy = false;
    engLog("X: %.0f and Y: %.0f", touchPoint.x, touchPoint.y);
}

void Phase6_DrawingView::touchesEnded(const eng::TouchSet& touches, eng::Event*) { endStroke(touches); }

// A stroke the system takes away ends as a lift does, so the next one sounds at once.
void Phase6_DrawingView::touchesCancelled(const eng::TouchSet& touches, eng::Event*) { endStroke(touches); }

void Phase6_DrawingView::method_level(eng::Ref*) {
    ActivityFrame::leaveByMenuButton(this, menuButton, POSAVG(), POSAVG());
}

void Phase6_DrawingView::keyBackClicked() { ActivityFrame::leaveByBackKey("Other button.mp3"); }

namespace {
StateValue blendNames(const eng::BlendFunc& b) {
    return StateValue::listOf({eng::blendFactorName(b.src), eng::blendFactorName(b.dst)});
}
} // namespace

StateValue Phase6_DrawingView::describeState() const {
    StateValue s = StateValue::object();
    s.set("selectedColour", selectedColour).set("eraser", isErasing()).set("panelShown", panelShown);
    s.set("paintSoundOn", paintSoundOn).set("paintSoundBusy", paintSoundBusy);
    s.set("touchPoint", StateValue::listOf({touchPoint.x, touchPoint.y}));
    if (brush) {
        const eng::Color3B& c = brush->getColor();
        StateValue b = StateValue::object();
        b.set("color", StateValue::listOf({c.r, c.g, c.b})).set("scale", brush->getScaleX());
        b.set("blend", blendNames(brush->getBlendFunc()));
        s.set("brush", std::move(b));
    }
    if (paintTexture) {
        size_t painted = 0;
        const auto& px = paintTexture->image().pixels();
        // Steps through the alpha byte of each four-byte pixel: indexes 3, 7, 11 and so on. Paint
        // erased down to alpha 0 drops out of the count, while a faint trace of 1 still counts.
        // The whole texture is walked, which makes this too heavy for every frame.
        for (size_t i = 3; i < px.size(); i += 4)
            painted += px[i] != 0;
        StateValue t = StateValue::object();
        t.set("pixels", StateValue::listOf({paintTexture->getPixelsWide(), paintTexture->getPixelsHigh()}));
        t.set("last_blend", paintTexture->hasDrawnSprite() ? blendNames(paintTexture->lastBlendFunc()) : StateValue());
        t.set("painted_pixels", painted);
        s.set("texture", std::move(t));
    }
    return s;
}
