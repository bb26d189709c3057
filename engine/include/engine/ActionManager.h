#pragma once
// Runs actions on their targets, once per tick, in the order they were started.
// Each running action is stepped by dt; a finished action is stopped and removed
// after its last step. Actions of paused targets are frozen. Actions started or
// stopped during the tick take effect from the next tick (a stopped one never steps
// again). The manager retains running actions and their targets.
#include <cstdint>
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
    // Entries lie in one array in start order, so a tick walks memory in a line; each
    // carries its target's paused flag, so the tick reads nothing else before stepping.
    struct Entry {
        Action* action = nullptr;
        Node* target = nullptr;
        uint64_t serial = 0;
        bool paused = false;
        bool removed = false;
        bool stopPending = false;
    };
    // Per target: paused flag and the serials of its live entries, in start order.
    struct TargetState {
        bool paused = false;
        std::vector<uint64_t> entries;
    };
    // The entry with this serial (live or awaiting release), or null.
    Entry* entryFor(uint64_t serial);
    const Entry* entryFor(uint64_t serial) const;
    void removeEntry(Entry& e, bool stopAction);
    void setPaused(Node* target, bool paused);
    std::vector<Entry> m_entries;
    std::unordered_map<const Node*, TargetState> m_targets;
    uint64_t m_serial = 0;
    int m_tickDepth = 0;
    bool m_garbage = false;
    void compact();
};
} // namespace eng
