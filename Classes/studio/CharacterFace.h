#pragma once
// What the two studio characters' faces share: the idle glance of the irises.
namespace eng {
class Node;
}

// Each iris moves by dx (design units, already scaled) in 0.2 s, holds 1.5 s and
// moves back in 0.2 s: a 1.9 s glance.
void runIrisGlance(eng::Node* irisA, eng::Node* irisB, float dx);

// Which idle expression comes next: 0 glance left, 1 glance right, 2 stay still.
int pickIdleExpression();
