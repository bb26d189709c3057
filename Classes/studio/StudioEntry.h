#pragma once
// The activity picker's one reach into this folder: it opens the dress-up and the makeup scene
// through these entries and never sees the scenes' classes.
namespace eng {
class Scene;
}

eng::Scene* dressUpScene();
eng::Scene* makeupScene();
