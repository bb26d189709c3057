#pragma once
// The core hands over to the home screen twice (at the splash's end and after a language
// choice) but sits below the shell and must not include it: the home screen defines this
// one entry.
namespace eng {
class Scene;
}

// A new home screen in its scene, as the home screen's own scene() builds it.
eng::Scene* homeScreenScene();
