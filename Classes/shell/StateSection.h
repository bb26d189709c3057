#pragma once
// The state dump's one reach into the activities: the host lists the running scene's
// node tree, but what an activity keeps in its members (step flags, counters, locks)
// no node shows. A scene layer that has such state implements this; the dump asks
// every layer of the running scene that does and adds its description under the
// section's name.
#include "shell/StateValue.h"

class StateSection {
public:
    // The section's key in the dump ("spa", "decoration", ...).
    virtual const char* stateSectionName() const = 0;
    // The layer's own state, as an object of named values.
    virtual StateValue describeState() const = 0;

protected:
    ~StateSection() = default;
};
