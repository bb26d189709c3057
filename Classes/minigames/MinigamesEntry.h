#pragma once
// The activity picker's one reach into this folder: it opens the pairs game, the music game and the colouring page
// picker through these entries and never sees the scenes' classes.
namespace eng {
class Scene;
}

eng::Scene* pairsScene();
eng::Scene* musicScene();
eng::Scene* colouringPagesScene();
