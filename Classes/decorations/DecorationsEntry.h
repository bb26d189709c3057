#pragma once
// The activity picker's one reach into this folder: it opens the cake decoration and the tree picker
// through these entries and never sees the scenes' classes.
namespace eng {
class Scene;
}

eng::Scene* cakeDecorationScene();
eng::Scene* treePickerScene();
