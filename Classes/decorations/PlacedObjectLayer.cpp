/*
 * Keeps decorations as tagged child sprites and turns touches into picking, dragging, pinching and
 * turning them. startPlacing must run before the first spawn, because it sets the tag counter and
 * the rules that spawnPlacedObject reads. A gesture starts with pickObject, which sets
 * selectedTag; movePlacedObjects then works on that selection until endManipulation clears it.
 * Picking and dragging both read touchPoint, so the touch has to be recorded before an object is
 * picked. Deleting only parks an object, which is why liveCount is kept apart from the tags.
 */
#include "decorations/PlacedObjectLayer.h"

#include <algorithm>
#include <cmath>

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/SettingPanel.h"

namespace {
// Below this a finger stands on the ornament strip or the cake's panel.
constexpr float kStripTop = 230;

float distance(const eng::Vec2& a, const eng::Vec2& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}
} // namespace

void PlacedObjectLayer::method_level(eng::Ref*) {
    ActivityFrame::leaveByMenuButton(this, menuButtonItem, POSAVG(), POSAVG());
}

void PlacedObjectLayer::keyBackClicked() { ActivityFrame::leaveByBackKey("other button.mp3"); }

void PlacedObjectLayer::frameScene(const char* screenName) {
    // From here on layer coordinates and screen coordinates differ, so a touch has to be converted
    // before it is compared with a child's position or box.
    setScaleX(1.1f);
    setScaleY(0.85f);
    ActivityFrame::reportScreen(screenName);
    setKeypadEnabled(true);
    menuButtonItem = ActivityFrame::addMenuButton(
        this, [this](eng::Ref* s) { method_level(s); }, &menuButtonMenu);
}

void PlacedObjectLayer::ShowCloseButton() { ActivityFrame::setBadgesVisible(this, nextTag, true); }
void PlacedObjectLayer::HideCloseButton() { ActivityFrame::setBadgesVisible(this, nextTag, false); }

StateValue PlacedObjectLayer::describeState() const {
    StateValue s = StateValue::object();
    s.set("selectedTag", selectedTag).set("touchMode", touchMode).set("objectGrabbed", objectGrabbed);
    s.set("nextTag", nextTag).set("liveCount", liveCount).set("deleteMode", deleteMode);
    s.set("touchPoint", StateValue::listOf({touchPoint.x, touchPoint.y}));
    // The completion step opens the (parked) settings panel: 1 closed, 2 open.
    s.set("panelState", SettingPanel::stateAmongChildrenOf(this));
    return s;
}

void PlacedObjectLayer::hideControlsForShare() {
    if (deleteButton) deleteButton->setVisible(false);
    // HideCloseButton leaves deleteMode at 2, and that is how restoreControlsAfterShare knows that
    // the badges have to come back.
    if (deleteMode == 2) HideCloseButton();
}

void PlacedObjectLayer::restoreControlsAfterShare() {
    // Intended: the delete button is shown afterwards even if it was hidden before.
    if (deleteButton) deleteButton->setVisible(true);
    if (deleteMode == 2) ShowCloseButton();
}

void PlacedObjectLayer::setTouchEnabled(bool on) {
    if (!on) endManipulation();
    eng::Layer::setTouchEnabled(on);
}

void PlacedObjectLayer::touchesCancelled(const eng::TouchSet& touches, eng::Event*) {
    recordTouchPoint(touches);
    endManipulation();
}

eng::Sprite* PlacedObjectLayer::spawnPlacedObject(const std::string& image) {
    const float sx = POSX(), sy = POSY();
    eng::Sprite* object = eng::Sprite::create(image);
    object->setScaleX(sx);
    object->setScaleY(sy);
    // With the counter starting at 1 the first object gets tag 1 and the next tag 2, so 0 stays
    // free to mean "no selection" in selectedTag.
    object->setTag(nextTag);
    ++nextTag;
    object->setPosition(390 * sx, 600 * sy);
    addChild(object, m_rules.spawnZ);
    ++liveCount;
    scheduleDeleteButtonCheck();

    eng::Sprite* badge = eng::Sprite::create("close.png");
    // As a child of the object the badge moves, turns and scales with it. Its tag 1 is looked up
    // among the object's own children, so it does not clash with the layer's first object.
    object->addChild(badge, 100);
    badge->setVisible(false);
    badge->setScale(m_rules.badgeScale);
    badge->setTag(1);
    const eng::Size size = object->getContentSize();
    // The content size is the unscaled image size: a 200 x 150 image with an inset of (20, 10)
    // gets its badge at (180, 140).
    badge->setPosition(size.width - m_rules.badgeInset.x, size.height - m_rules.badgeInset.y);

    // The new badge is hidden while the others would be showing, so delete mode ends here to bring
    // all badges to the same state.
    if (deleteMode == 2) leaveDeleteMode();
    return object;
}

void PlacedObjectLayer::recordTouchPoint(const eng::TouchSet& touches) {
    // When the set yields no touch, the last recorded point stays in force.
    if (eng::Touch* t = eng::anyTouch(touches)) touchPoint = convertTouchToNodeSpace(t);
}

eng::Node* PlacedObjectLayer::placedObject(int tag) const {
    // The range test alone does not prove that an object exists, so callers must handle null. A
    // parked object is still a child and is still returned.
    if (tag < 0 || tag > nextTag) return nullptr;
    return getChildByTag(tag);
}

bool PlacedObjectLayer::anyPlacedObject() const {
    // Parked objects count here too, since they remain children; liveCount is the number that
    // leaves them out.
    for (int tag = 0; tag <= nextTag; ++tag)
        if (getChildByTag(tag)) return true;
    return false;
}

void PlacedObjectLayer::parkObject(eng::Node* object) {
    // The same product is computed on each call, so the exact comparison below recognises a parked
    // object as long as the scale factors stay the same.
    const eng::Vec2 park(kParkX * POSX(), kParkY * POSY());
    // An object is parked once; it then no longer counts.
    if (object->getPosition() == park) return;
    --liveCount;
    object->setPosition(park);
}

void PlacedObjectLayer::leaveDeleteMode() {
    // The mode is switched before the hook runs, so an override of deleteModeLeft already sees 1.
    deleteMode = 1;
    HideCloseButton();
    deleteModeLeft();
}

void PlacedObjectLayer::endManipulation() {
    selectedTag = 0;
    // Back to one finger: without this the drag would stay blocked after a pinch, because
    // movePlacedObjects refuses it while touchMode is 2.
    touchMode = 1;
    objectGrabbed = false;
}

void PlacedObjectLayer::turnAndPlaceBetween(eng::Node* object, const eng::TouchSet& touches, bool move) {
    // Both callers have checked that there are two touches. Fingers at (100, 100) and (200, 200)
    // give about 45.02 degrees, set as -45.02.
    const eng::Vec2 a = touches[0]->getLocation(), b = touches[1]->getLocation();
    // Intended: 3.14, not pi, in double precision.
    const double angle = std::atan2(double(b.y - a.y), double(b.x - a.x)) * 180 / 3.14;
    object->setRotation(float(-angle));
    // Intended: the midpoint in screen coordinates, not converted into the layer's space.
    if (move) object->setPosition((a.x + b.x) / 2, (a.y + b.y) / 2);
}

void PlacedObjectLayer::placeWithTwoFingers(const eng::TouchSet& touches) {
    if (selectedTag == 0 || touches.size() != 2) return;
    eng::Node* object = placedObject(selectedTag);
    if (!object) return;
    touchMode = 2;
    const eng::Vec2 a = touches[0]->getLocation(), b = touches[1]->getLocation();
    object->setPosition((a.x + b.x) / 2, (a.y + b.y) / 2);
    // The midpoint has just been set, so only the turn is wanted here.
    turnAndPlaceBetween(object, touches, false);
}

bool PlacedObjectLayer::pickObject() {
    if (nextTag <= 0) return false;
    for (int tag = 0; tag <= nextTag; ++tag) {
        eng::Node* object = getChildByTag(tag);
        // Box and touchPoint are both in the layer's space. Where boxes overlap the lowest tag
        // wins, and a miss leaves the earlier selection untouched.
        if (!object || !object->boundingBox().containsPoint(touchPoint)) continue;
        objectGrabbed = true;
        selectedTag = tag;
        engLog("Objects_Move_Tag=%d", tag);
        return true;
    }
    return false;
}

void PlacedObjectLayer::movePlacedObjects(const eng::TouchSet& touches) {
    recordTouchPoint(touches);
    if (selectedTag == 0) {
        if (m_rules.logMoves) engLog("X: %.0f and Y: %.0f", touchPoint.x, touchPoint.y);
        return;
    }
    if (touches.size() > 2) return;
    eng::Node* object = placedObject(selectedTag);
    if (!object) return;
    const float sy = POSY();
    if (touches.size() == 2) {
        touchMode = 2;
        const eng::Vec2 a = touches[0]->getLocation(), b = touches[1]->getLocation();
        const float d1 = distance(a, b);
        const float d0 = distance(touches[0]->getPreviousLocation(), touches[1]->getPreviousLocation());
        // Intended: fingers (nearly) together give a ratio of 0, so the object drops to the
        // lower limit.
        const float ratio = (d1 <= 0.2f || d0 <= 0.2f) ? 0.f : d1 / d0;
        const float avg = POSAVG();
        // With avg 1 and limits 0.5 to 2, an object at 1.5 whose fingers spread from 100 to 160
        // would reach 2.4 and is held at 2. Only the x scale is read and both axes get the result,
        // so an object spawned with unequal factors becomes uniform at its first pinch.
        const float scale = std::clamp(object->getScaleX() * ratio, m_rules.pinchMin * avg, m_rules.pinchMax * avg);
        object->setScale(scale);
        // Over the strip the object still scales and turns but keeps its place.
        turnAndPlaceBetween(object, touches, !(touchPoint.y < kStripTop * sy));
        return;
    }
    // After a two-finger gesture one finger does nothing until the lift.
    if (touchMode != 1) return;
    if (touchPoint.y < kStripTop * sy) return;
    dragSelected(object);
    if (m_rules.logMoves) engLog("X: %.0f and Y: %.0f", touchPoint.x, touchPoint.y);
}

void PlacedObjectLayer::dragSelected(eng::Node* object) {
    const float sx = POSX(), sy = POSY();
    // The dragged object rises above newly spawned ones, by default 501 against 5.
    reorderChild(object, m_rules.dragZ);
    object->setPosition(touchPoint);
    // Without objectGrabbed the object stays right at the finger, outside the clamp.
    if (!objectGrabbed) return;
    // Corners are tested before edges because an edge fixes just one coordinate. At factors of 1 a
    // finger at (100, 1000) puts the object at (184, 952), and one at (100, 600) puts it at (184,
    // 600).
    const float x = touchPoint.x, y = touchPoint.y;
    // Intended: the corners are not symmetric, and row 4 compares the layer-space y with
    // 348 itself, not 348 * sy.
    if (x <= 184 * sx && y >= 952 * sy)
        object->setPosition(184 * sx, 952 * sy);
    else if (x <= 184 * sx && y <= 349 * sy)
        object->setPosition(184 * sx, 349 * sy);
    else if (x >= 598 * sx && y >= 949 * sy)
        object->setPosition(598 * sx, 949 * sy);
    else if (x >= 608 * sx && y <= 348)
        object->setPosition(608 * sx, 348 * sy);
    else if (x <= 184 * sx)
        object->setPosition(184 * sx, y);
    else if (x >= 598 * sx)
        object->setPosition(598 * sx, y);
    else if (y >= 949 * sy)
        object->setPosition(x, 949 * sy);
    else if (y <= 348 * sy)
        object->setPosition(x, 348 * sy);
}
