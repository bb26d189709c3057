#pragma once
// The tool pager's one reach into the spa: after every page turn it clears the masks,
// dims the showers and takes the cucumbers off the eyes. The pager sits in the shell and
// must not include the spa's class, so it asks for just these nodes.
namespace eng {
class Node;
class Sprite;
} // namespace eng

struct SpaPageTurnNodes {
    eng::Sprite* faceMaskOverlays[3];
    eng::Sprite* showerSprites[3];
    eng::Sprite* eyeCucumbers[2];
    eng::Sprite* plateSlices[2];
};

// The nodes of the spa when pagerParent is the spa; false for any other node (or none).
bool spaPageTurnNodes(eng::Node* pagerParent, SpaPageTurnNodes& out);
