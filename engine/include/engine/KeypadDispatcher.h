#pragma once
// Delivers the Android back key to every registered layer, in registration order.
// Registrations changed during a delivery take effect after it.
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
    std::vector<Layer*> m_delegates;
    std::vector<Layer*> m_toAdd, m_toRemove;
    bool m_locked = false;
};
} // namespace eng
