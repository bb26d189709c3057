// Node geometry (transforms, bounding boxes, conversions), z ordering, ownership and
// changes to the tree while it is being walked.
#include <cmath>
#include <functional>

#include "CaseName.h"
#include "CoreTestSupport.h"
#include "engine/Sprite.h"

namespace {
using coretest::CoreFixture;
using coretest::Counted;

// Tests the scene tree from plain matrix arithmetic up to changes made in the middle of a tree
// walk. Geometry tests set position, anchor, scale and rotation on a node and compare boxes and
// converted points with numbers worked out by hand. Ownership tests count live objects while
// references pass between the autorelease pool and a parent. The last tests use nodes with enter
// and exit hooks to add or remove siblings while a parent is entering or leaving the scene.
class NodeTest : public CoreFixture {};

// Allows a thousandth of a unit for float rounding and puts the case name in the failure text,
// since many cases share this helper.
void expectRect(const eng::Rect& r, float x, float y, float w, float h, const char* what) {
    const float tol = 1e-3f;
    EXPECT_NEAR(r.origin.x, x, tol) << what;
    EXPECT_NEAR(r.origin.y, y, tol) << what;
    EXPECT_NEAR(r.size.width, w, tol) << what;
    EXPECT_NEAR(r.size.height, h, tol) << what;
}

TEST(AffineTransformTest, ConcatAppliesTheRightOperandFirst) {
    eng::AffineTransform scale;
    scale.a = 2;
    scale.d = 3;
    eng::AffineTransform move;
    move.tx = 10;
    move.ty = 20;
    // Scaling first takes (1, 1) to (2, 3), and the move then gives (12, 23). The other order
    // would give (22, 63), so the result settles which operand goes first.
    const eng::Vec2 p = move.concat(scale).apply(eng::Vec2(1, 1));
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, 23);
}

TEST(AffineTransformTest, InvertRoundTripsAndRefusesSingular) {
    eng::AffineTransform t;
    t.a = 0.8f;
    t.b = -0.6f;
    t.c = 0.9f;
    t.d = 1.2f;
    t.tx = 5;
    t.ty = -7;
    eng::AffineTransform inv;
    // The determinant is 0.8 * 1.2 - (-0.6) * 0.9 = 1.5, so an inverse exists.
    ASSERT_TRUE(t.invert(inv));
    const eng::Vec2 p = inv.apply(t.apply(eng::Vec2(13, -4)));
    EXPECT_NEAR(p.x, 13, 1e-4);
    EXPECT_NEAR(p.y, -4, 1e-4);

    eng::AffineTransform flat;
    // With a at 0 and no shear the determinant is 0: the x axis collapses and cannot be recovered.
    flat.a = 0;
    eng::AffineTransform untouched;
    untouched.tx = 99;
    EXPECT_FALSE(flat.invert(untouched));
    // A refused inversion leaves the output argument as it was, so a caller can preset a fallback.
    EXPECT_EQ(untouched.tx, 99);
}

// One placement of a 50 x 20 node and the box wanted for it in the parent's space.
struct BoxCase {
    const char* what;
    eng::Vec2 pos, anchor;
    float sx, sy, rotation;
    bool ignoreAnchor;
    eng::Rect box;
};

class BoundingBoxTest : public CoreFixture, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxTest, IsTheTransformedContentRect) {
    const BoxCase& c = GetParam();
    eng::Node* n = eng::Node::create();
    n->setContentSize(eng::Size(50, 20));
    n->setPosition(c.pos);
    n->setAnchorPoint(c.anchor);
    n->setScaleX(c.sx);
    n->setScaleY(c.sy);
    n->setRotation(c.rotation);
    n->ignoreAnchorPointForPosition(c.ignoreAnchor);
    n->setVisible(false); // hidden nodes keep their box
    expectRect(n->boundingBox(), c.box.origin.x, c.box.origin.y, c.box.size.width, c.box.size.height, c.what);
}

// In the case scaled about its centre, 100 x 40 lies around (100, 100), so the box starts at (50,
// 80). With the anchor ignored, position (0, 0) places the lower left corner, but scaling still
// turns about the anchor at (25, 20): the corner moves to 25 - 2 * 25 = -25 and 20 - 2 * 20 = -20.
// A mirrored node still reports a positive width.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBoxTest,
    ::testing::Values(BoxCase{"centred", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, false, {75, 90, 50, 20}},
                      BoxCase{"corner anchor", {100, 100}, {0, 0}, 1, 1, 0, false, {100, 100, 50, 20}},
                      BoxCase{"scaled about centre", {100, 100}, {0.5f, 0.5f}, 2, 2, 0, false, {50, 80, 100, 40}},
                      BoxCase{"scaled per axis", {100, 100}, {0.5f, 0.5f}, 2, 0.5f, 0, false, {50, 95, 100, 10}},
                      BoxCase{"mirrored", {100, 100}, {0, 0}, -1, 1, 0, false, {50, 100, 50, 20}},
                      BoxCase{"rotated 90 about centre", {100, 100}, {0.5f, 0.5f}, 1, 1, 90, false, {90, 75, 20, 50}},
                      // Clockwise: the right end of the node swings down.
                      BoxCase{"rotated 90 about corner", {100, 100}, {0, 0}, 1, 1, 90, false, {100, 50, 20, 50}},
                      BoxCase{"anchor ignored", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, true, {100, 100, 50, 20}},
                      BoxCase{
                          "anchor ignored, scaled about anchor", {0, 0}, {0.5f, 1}, 2, 2, 0, true, {-25, -20, 100, 40}},
                      BoxCase{"zero scale", {100, 100}, {0.5f, 0.5f}, 0, 0, 0, false, {100, 100, 0, 0}}),
    [](const ::testing::TestParamInfo<BoxCase>& i) { return testsupport::caseName(i.param.what); });

TEST_F(NodeTest, RotationIsClockwiseInDegrees) {
    eng::Node* n = eng::Node::create();
    n->setRotation(90);
    // The node has no parent, so world space here is simply the space around it. With y pointing
    // up, a clockwise quarter turn sends the point on the right to straight below.
    const eng::Vec2 p = n->convertToWorldSpace(eng::Vec2(10, 0));
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, -10, 1e-4);
}

// The boxes come from a 768 x 1024 layer scaled by 1.1 and 0.85, which is 844.8 x 870.4.
// Horizontally it starts at 384 - 422.4 = -38.4. With the anchor at the top the bottom edge is
// 1024 - 870.4 = 153.6; with the anchor in the middle it is 512 - 435.2 = 76.8.
struct LayerScaleCase {
    eng::Vec2 anchor;
    eng::Rect box;
};

class ScaledLayerTest : public CoreFixture, public ::testing::WithParamInterface<LayerScaleCase> {};

TEST_P(ScaledLayerTest, ScalesAboutItsAnchorAndConvertsBothWays) {
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    layer->setAnchorPoint(GetParam().anchor);
    layer->setScaleX(1.1f);
    layer->setScaleY(0.85f);
    const eng::Rect& b = GetParam().box;
    expectRect(layer->boundingBox(), b.origin.x, b.origin.y, b.size.width, b.size.height, "layer box");

    // The anchor point stays where it is on screen.
    const eng::Vec2 anchorPts = layer->getAnchorPointInPoints();
    const eng::Vec2 w = layer->convertToWorldSpace(anchorPts);
    EXPECT_NEAR(w.x, anchorPts.x, 1e-3);
    EXPECT_NEAR(w.y, anchorPts.y, 1e-3);

    // A child's box in layer space, found again from a screen point.
    eng::Node* child = eng::Node::create();
    child->setContentSize(eng::Size(40, 40));
    child->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    child->setPosition(200, 300);
    layer->addChild(child);
    // The child covers 180 to 220 by 280 to 320, so (215, 310) is inside it. With the top anchor
    // that point appears on screen at about (198.1, 417.1), well above the child's box in layer
    // numbers.
    const eng::Vec2 screen = layer->convertToWorldSpace(eng::Vec2(215, 310));
    const eng::Vec2 local = layer->convertToNodeSpace(screen);
    EXPECT_NEAR(local.x, 215, 1e-3);
    EXPECT_NEAR(local.y, 310, 1e-3);
    EXPECT_TRUE(child->boundingBox().containsPoint(local));
    // The same screen point taken as a layer point would miss on a squeezed layer.
    EXPECT_NEAR(screen.x, anchorPts.x + (215 - anchorPts.x) * 1.1f, 1e-3);
    EXPECT_NEAR(screen.y, anchorPts.y + (310 - anchorPts.y) * 0.85f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Anchors, ScaledLayerTest,
                         ::testing::Values(LayerScaleCase{{0.5f, 1.0f}, {-38.4f, 153.6f, 844.8f, 870.4f}},
                                           LayerScaleCase{{0.5f, 0.5f}, {-38.4f, 76.8f, 844.8f, 870.4f}}),
                         [](const ::testing::TestParamInfo<LayerScaleCase>& i) {
                             // Both anchors share x = 0.5, so the name needs the y value as well
                             // to stay unique.
                             return "anchor" + testsupport::numberName(i.param.anchor.x) + "_" +
                                    testsupport::numberName(i.param.anchor.y);
                         });

TEST_F(NodeTest, LayersAndScenesFillTheWindowAtTheOrigin) {
    for (eng::Node* n :
         {static_cast<eng::Node*>(eng::Layer::create()), static_cast<eng::Node*>(eng::Scene::create())}) {
        EXPECT_EQ(n->getContentSize(), eng::Size(768, 1024)) << n->typeName();
        EXPECT_EQ(n->getPosition(), eng::Vec2(0, 0));
        EXPECT_EQ(n->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        // Because the anchor is ignored for placement, position (0, 0) puts the lower left corner
        // at the window's corner while scaling still works about the centre.
        EXPECT_TRUE(n->isIgnoreAnchorPointForPosition());
        expectRect(n->boundingBox(), 0, 0, 768, 1024, n->typeName());
    }
}

TEST_F(NodeTest, ZeroScaleConvertsToAFiniteFarAwayPoint) {
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    eng::Node* child = eng::Node::create();
    child->setContentSize(eng::Size(100, 100));
    layer->addChild(child);
    layer->setScale(0);
    // The layer's zero scale leaves no true inverse. The answer must still be finite and land
    // outside even a huge rectangle at the origin, so that a hit test on the child misses.
    const eng::Vec2 p = child->convertToNodeSpace(eng::Vec2(50, 50));
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_FALSE(eng::Rect(0, 0, 1e6f, 1e6f).containsPoint(p));
    EXPECT_FALSE(child->isShownInTree());
}

TEST_F(NodeTest, ShownInTreeNeedsEveryAncestorVisibleAndScaled) {
    eng::Node* a = eng::Node::create();
    eng::Node* b = eng::Node::create();
    scene->addChild(a);
    a->addChild(b);
    EXPECT_TRUE(b->isShownInTree());
    a->setVisible(false);
    EXPECT_FALSE(b->isShownInTree());
    a->setVisible(true);
    // One axis at zero is enough to hide the subtree, because the area drawn is then empty.
    a->setScaleY(0);
    EXPECT_FALSE(b->isShownInTree());
}

// Reads the children's tags in their stored order, so a whole ordering can be compared in one
// line.
std::vector<int> tagsOf(const eng::Node* parent) {
    std::vector<int> v;
    for (const eng::Node* c : parent->getChildren())
        v.push_back(c->getTag());
    return v;
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    eng::Node* p = eng::Node::create();
    p->addChild(eng::Node::create(), 0, 1);
    p->addChild(eng::Node::create(), 0, 2);
    p->addChild(eng::Node::create(), -1, 3);
    p->addChild(eng::Node::create(), 1, 4);
    p->addChild(eng::Node::create(), 0, 5);
    // Tag 3 leads with z -1 and tag 4 closes with z 1; tags 1, 2 and 5 share z 0 and keep the
    // order in which they were added.
    EXPECT_EQ(tagsOf(p), (std::vector<int>{3, 1, 2, 5, 4}));
    // Reordering re-stamps arrival: the child goes last among its new equals.
    p->reorderChild(p->getChildByTag(1), 0);
    EXPECT_EQ(tagsOf(p), (std::vector<int>{3, 2, 5, 1, 4}));
    // Setting z on the child itself must re-sort the parent too. Tag 4 joins tag 3 at -1 and goes
    // behind it as the later arrival.
    p->getChildByTag(4)->setZOrder(-1);
    EXPECT_EQ(tagsOf(p), (std::vector<int>{3, 4, 2, 5, 1}));
    EXPECT_EQ(p->getChildByTag(99), nullptr);
    p->removeChildByTag(2);
    EXPECT_EQ(tagsOf(p), (std::vector<int>{3, 4, 5, 1}));
}

TEST_F(NodeTest, ParentOwnsItsChildren) {
    using Probe = Counted<eng::Node>;
    // Creation returns an object with one reference, which belongs to the pool and not to the
    // caller.
    auto* child = eng::createZeroFilled<Probe>();
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_TRUE(eng::AutoreleasePool::instance().contains(child));
    scene->addChild(child);
    // Now held by both the pool and the scene.
    EXPECT_EQ(child->getReferenceCount(), 2u);
    frame(); // the pool lets go of the creation reference
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(Probe::live(), 1);
    // The scene's reference is the last one, so this deletes the node and child must not be used
    // afterwards.
    child->removeFromParent();
    EXPECT_EQ(Probe::live(), 0);
}

TEST_F(NodeTest, CreationFailureDeletesAndReturnsNull) {
    struct Failing : Counted<eng::Node> {
        // A failed init must give back null and also destroy the half-made object; the live count
        // of 0 checks the second part.
        bool init() override { return false; }
    };
    EXPECT_EQ(eng::createZeroFilled<Failing>(), nullptr);
    EXPECT_EQ(Failing::live(), 0);
}

TEST_F(NodeTest, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain) {
    struct Chain : Counted<eng::Node> {
        eng::Node* next = nullptr;
        // Queues an autorelease from inside a destructor, which here runs while the pool is being
        // drained.
        ~Chain() override {
            if (next) next->autorelease();
        }
    };
    auto* a = eng::createZeroFilled<Chain>();
    auto* b = eng::createZeroFilled<Chain>();
    b->retain(); // handed to a, which lets go of it when freed
    a->next = b;
    // Before this drain a has one reference and b has two. Freeing a queues one release of b, and
    // the drain also performs b's own creation release, leaving b with one reference and one
    // pending entry.
    eng::AutoreleasePool::instance().drain();
    // a is gone; b got its creation release and a's one was queued for the next drain.
    EXPECT_EQ(Chain::live(), 1);
    EXPECT_EQ(eng::AutoreleasePool::instance().size(), 1u);
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(Chain::live(), 0);
}

// A node that runs a hook when it leaves the running scene.
class ExitHook : public Counted<eng::Node> {
public:
    // Runs before the base class handles the exit, so the hook still sees the node attached to its
    // parent and can change the list of siblings.
    std::function<void(ExitHook*)> onExitHook;
    int exits = 0, enters = 0;
    void onEnter() override {
        ++enters;
        Node::onEnter();
    }
    void onExit() override {
        ++exits;
        if (onExitHook) onExitHook(this);
        Node::onExit();
    }
};

TEST_F(NodeTest, RemovingSiblingsDuringAnExitCascadeIsSafe) {
    eng::Node* parent = eng::Node::create();
    scene->addChild(parent);
    auto* a = eng::createZeroFilled<ExitHook>();
    auto* b = eng::createZeroFilled<ExitHook>();
    auto* c = eng::createZeroFilled<ExitHook>();
    parent->addChild(a);
    parent->addChild(b);
    parent->addChild(c);
    // Keeps b readable after a has removed it, since its exit count and parent are checked further
    // down.
    b->retain();
    // a takes b out of the tree and adds a newcomer while the parent is leaving.
    a->onExitHook = [&](ExitHook* self) {
        // This removal makes b exit by itself. The parent's walk, still in progress, must neither
        // exit it a second time nor skip c because the list has shifted.
        b->removeFromParent();
        self->getParent()->addChild(eng::createZeroFilled<ExitHook>());
    };
    parent->removeFromParent();
    EXPECT_EQ(a->exits, 1);
    EXPECT_EQ(b->exits, 1);
    EXPECT_EQ(c->exits, 1);
    EXPECT_EQ(b->getParent(), nullptr);
    b->release();
    // The parent and its children may still be held by the pool; a frame lets those references go,
    // after which no node, newcomer included, may be left.
    frame();
    EXPECT_EQ(ExitHook::live(), 0);
}

TEST_F(NodeTest, ChildAddedDuringAnEnterCascadeEntersOnce) {
    struct AddOnEnter : ExitHook {
        ExitHook* added = nullptr;
        void onEnter() override {
            ExitHook::onEnter();
            // Adds a single sibling, however often this node enters the scene.
            if (!added) {
                added = eng::createZeroFilled<ExitHook>();
                // The newcomer joins a parent that is itself in the middle of entering. Either the
                // add or the ongoing walk could start it, but only one of them may.
                getParent()->addChild(added);
            }
        }
    };
    eng::Node* parent = eng::Node::create();
    auto* first = eng::createZeroFilled<AddOnEnter>();
    parent->addChild(first);
    parent->addChild(eng::createZeroFilled<ExitHook>());
    scene->addChild(parent);
    ASSERT_NE(first->added, nullptr);
    EXPECT_EQ(first->added->enters, 1);
    EXPECT_TRUE(first->added->isRunning());
}

TEST_F(NodeTest, RemoveWithoutCleanupKeepsTheNodeUsable) {
    eng::Node* a = eng::Node::create();
    scene->addChild(a);
    // Covers the gap between the two parents, so the node's life does not hang on the pool.
    a->retain();
    // Leaving without cleanup still stops the node and clears its parent; adding it again must
    // start it as usual.
    a->removeFromParentAndCleanup(false);
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(a->getParent(), nullptr);
    scene->addChild(a);
    EXPECT_TRUE(a->isRunning());
    a->release();
}

} // namespace
