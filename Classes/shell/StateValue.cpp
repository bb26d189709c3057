/*
 * Builds the list and object kinds of a state value and looks up names in an object by linear
 * search.
 */
#include "shell/StateValue.h"

#include <cassert>

StateValue StateValue::object() {
    StateValue v;
    v.m_kind = Kind::Object;
    return v;
}

StateValue StateValue::listOf(std::initializer_list<StateValue> items) {
    StateValue v;
    v.m_kind = Kind::List;
    v.m_list.assign(items.begin(), items.end());
    return v;
}

StateValue& StateValue::set(const std::string& name, StateValue value) {
    assert(m_kind == Kind::Object && "set() names a value of an object: start it with StateValue::object()");
    for (auto& entry : m_object)
        if (entry.first == name) {
            // Replaced in place: setting a, b and then a again leaves the order a, b.
            entry.second = std::move(value);
            return *this;
        }
    m_object.emplace_back(name, std::move(value));
    return *this;
}

StateValue& StateValue::add(StateValue value) {
    assert(m_kind == Kind::List && "add() appends to a list: start it with StateValue::listOf()");
    m_list.push_back(std::move(value));
    return *this;
}

// The pointer leads into the object's own storage, so a later set() that adds a name can
// invalidate it.
const StateValue* StateValue::find(const std::string& name) const {
    for (const auto& entry : m_object)
        if (entry.first == name) return &entry.second;
    return nullptr;
}
