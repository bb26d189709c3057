#pragma once
// What the characters' faces share (dress-up, makeup, spa): the idle glance of the
// irises and the cycle of idle expressions that drives it. A scene with a face gives
// LiveExpression (its driver, scheduled every 3 s), Happy_Expression_Left/Right,
// Normal_Expression, ResetToNormal and an expressionReady flag.
namespace eng {
class Node;
}

// Each iris moves by dx (design units, already scaled) in 0.2 s, holds 1.5 s and
// moves back in 0.2 s: a 1.9 s glance. A null iris is left out.
void runIrisGlance(eng::Node* irisA, eng::Node* irisB, float dx);

// Which idle expression comes next: 0 glance left, 1 glance right, 2 stay still.
int pickIdleExpression();

// The driver's step: nothing while an expression plays, else the next one at random.
template <class Scene> void nextIdleExpression(Scene& scene) {
    if (!scene.expressionReady) return;
    switch (pickIdleExpression()) {
    case 0:
        scene.Happy_Expression_Left();
        break;
    case 1:
        scene.Happy_Expression_Right();
        break;
    default:
        scene.Normal_Expression();
        break;
    }
}

// One idle expression: the irises glance by dx (null irises: a still pause) and the
// face is ready for the next one 1.8 s later.
template <class Scene> void playIdleExpression(Scene& scene, eng::Node* irisA, eng::Node* irisB, float dx) {
    scene.expressionReady = false;
    runIrisGlance(irisA, irisB, dx);
    // The driver is already scheduled, so this only sets its interval to 0: from the
    // first expression on it runs every frame and waits for ResetToNormal.
    scene.scheduleOnce(&Scene::LiveExpression, 2.0f);
    scene.scheduleOnce(&Scene::ResetToNormal, 1.8f);
}
