#pragma once
// Runs actions on their targets, once per tick, in the order they were started.
// Each running action is stepped by dt; a finished action is stopped and removed
// after its last step. Actions of paused targets are frozen. Actions started or
// stopped during the tick take effect from the next tick (a stopped one never steps
// again). The manager retains running actions and their targets.
#include <unordered_map>
#include <vector>

namespace eng {
class Action;
class Node;
class ActionManager {
public:
    void addAction(Action* a, Node* target, bool paused);
    void removeAction(Action* a);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void removeAllActions();
    void update(float dt);
    ~ActionManager();

private:
    struct TargetState;
    struct Entry {
        Action* action = nullptr;
        Node* target = nullptr;
        // The target's entry in m_targets (node-based, so the pointer is stable);
        // read only while the entry is live.
        TargetState* state = nullptr;
        bool removed = false;
        bool stopPending = false;
    };
    // Per target: paused flag and its live entries.
    struct TargetState {
        bool paused = false;
        std::vector<Entry*> entries;
    };
    void removeEntry(Entry* e, bool stopAction);
    std::vector<Entry*> m_entries;
    std::unordered_map<const Node*, TargetState> m_targets;
    int m_tickDepth = 0;
    bool m_garbage = false;
    void compact();
};
} // namespace eng
