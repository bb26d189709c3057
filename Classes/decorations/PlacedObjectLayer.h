#pragma once
// The free decorations of the tree and the cake: sprites that are direct children of
// the scene layer, tagged 1, 2, 3, ... in the order placed. One finger drags the
// picked object inside a clamp box, two fingers scale and turn it, and delete mode
// shows a "close.png" badge (tag 1) on every object. A deleted object is parked far
// away, never removed, so tags are never reused. Both scenes derive from this layer
// and give what differs between them in PlacedObjectRules.
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/ShareControls.h"
#include "shell/StateSection.h"

namespace eng {
class Menu;
class MenuItemImage;
class Ref;
class Sprite;
} // namespace eng

// The defaults are the tree's rules.
struct PlacedObjectRules {
    // z of a new object and of an object a finger drags.
    int spawnZ = 5;
    int dragZ = 501;
    // Pinch limits, as factors of avg.
    float pinchMin = 0.5f, pinchMax = 2.0f;
    // The badge's scale, and how far left of and below the image's top-right corner it sits
    // (object space).
    float badgeScale = 1;
    eng::Vec2 badgeInset;
    // The cake's debug lines of the one-finger move.
    bool logMoves = false;
};

class PlacedObjectLayer : public eng::Layer, public ShareControls, public StateSection {
public:
    // Where a deleted object is parked (design units).
    static constexpr float kParkX = 15000, kParkY = 1221;

    // The menu button's and the back key's ways out to the activity picker.
    void method_level(eng::Ref* sender);
    void keyBackClicked() override;

    // For every tag 0..nextTag, the badge of the child with that tag shown / hidden,
    // parked objects included; deleteMode stays as it is.
    void ShowCloseButton();
    void HideCloseButton();

    // The share step: the delete control and the badges leave the picture and come back.
    void hideControlsForShare() override;
    void restoreControlsAfterShare() override;

    // The dump's "decoration": the placed objects' selection and delete mode, which no
    // node shows; each scene adds its own members.
    const char* stateSectionName() const override { return "decoration"; }
    StateValue describeState() const override;

    // Switching touch off drops the rest of the gesture for this layer, so the
    // manipulation ends here rather than at a lift that never comes.
    void setTouchEnabled(bool on) override;
    // A cancelled touch ends a drag or a pinch as a lift does (no badge deletes).
    void touchesCancelled(const eng::TouchSet& touches, eng::Event* event) override;

    // Location of the first touch of the current set, in this layer's space.
    eng::Vec2 touchPoint;
    bool objectGrabbed;
    // The tag the next object gets; tags 1..nextTag-1 are the placed objects.
    int nextTag;
    // The object under manipulation, 0 for none.
    int selectedTag;
    // 1 one finger, 2 two fingers.
    int touchMode;
    // Placed objects not deleted.
    int liveCount;
    // 1 delete mode off, 2 on (badges shown).
    int deleteMode;
    eng::Sprite* deleteButton;
    eng::MenuItemImage* menuButtonItem;
    eng::Menu* menuButtonMenu;
    eng::Sprite* background;

protected:
    // The scene's start: no object placed yet (tags from 1, none picked, one finger)
    // and the scene's rules.
    void startPlacing(const PlacedObjectRules& rules) {
        nextTag = 1;
        selectedTag = 0;
        touchMode = 1;
        liveCount = 0;
        m_rules = rules;
    }

    // The end of the scene's build: the layer drawn at 1.1 x 0.85, the screen reported
    // under `screenName`, the back key on and the menu button added.
    void frameScene(const char* screenName);

    // A new object of `image` at design (390, 600), with its hidden badge; ends delete mode.
    eng::Sprite* spawnPlacedObject(const std::string& image);
    // The scene's per-frame delete-button check, scheduled from the first spawn on.
    virtual void scheduleDeleteButtonCheck() = 0;
    // Called whenever delete mode is switched off.
    virtual void deleteModeLeft() {}

    void recordTouchPoint(const eng::TouchSet& touches);
    // Touch began with two touches while an object is picked: it jumps to their midpoint
    // and turns to their direction.
    void placeWithTwoFingers(const eng::TouchSet& touches);
    // The first object, in tag order, whose box holds touchPoint becomes the selection.
    bool pickObject();
    // The whole touch-moved step: the pinch and turn, or the clamped one-finger drag.
    void movePlacedObjects(const eng::TouchSet& touches);
    void endManipulation();

    // The placed object with that tag (0..nextTag), null when there is none.
    eng::Node* placedObject(int tag) const;
    bool anyPlacedObject() const;
    void parkObject(eng::Node* object);
    void leaveDeleteMode();

private:
    void turnAndPlaceBetween(eng::Node* object, const eng::TouchSet& touches, bool move);
    void dragSelected(eng::Node* object);
    PlacedObjectRules m_rules;
};
