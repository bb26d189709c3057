#pragma once
// Delivers the Android back key to every registered layer, in registration order.
// Registrations changed during a delivery take effect after it; a layer removed
// during a delivery gets nothing more from it. Registered layers are retained.
#include <vector>

namespace eng {
class Layer;
class KeypadDispatcher {
public:
    void addDelegate(Layer* l);
    void removeDelegate(Layer* l);
    void removeAllDelegates();
    bool isRegistered(const Layer* l) const;
    void dispatchBackClicked();

private:
    struct Entry {
        Layer* layer;
        bool removed;
    };
    void applyPending();
    std::vector<Entry> m_delegates;
    std::vector<Entry> m_toAdd;
    int m_locked = 0;
};
} // namespace eng
