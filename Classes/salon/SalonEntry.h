#pragma once
// The activity picker's one reach into this folder: it opens the hair salon
// through these entries and never sees the scenes' classes.
namespace eng {
class Scene;
}

eng::Scene* hairSalonScene();
