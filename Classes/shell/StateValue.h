#pragma once
// One value of a layer's own state as it describes it for the state dump: null, a
// boolean, a number, a string, a list of values or an object of named values. Whole
// numbers keep whether they were signed, and floats are widened to double as they are,
// so whoever prints the value prints what the member holds. The game has no JSON: the
// host turns these into its dump.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class StateValue {
public:
    enum class Kind { Null, Bool, Int, UInt, Double, String, List, Object };
    using List = std::vector<StateValue>;
    // Named values in the order set; a name stands once.
    using Object = std::vector<std::pair<std::string, StateValue>>;

    StateValue() = default;
    StateValue(bool b) : m_kind(Kind::Bool), m_bool(b) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0> StateValue(T n) {
        if constexpr (std::is_signed_v<T>) {
            m_kind = Kind::Int;
            m_int = n;
        } else {
            m_kind = Kind::UInt;
            m_uint = n;
        }
    }
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    StateValue(T x) : m_kind(Kind::Double), m_double(double(x)) {}
    StateValue(const char* s) : m_kind(Kind::String), m_string(s ? s : "") {}
    StateValue(std::string s) : m_kind(Kind::String), m_string(std::move(s)) {}
    // A pointer is not a state value: say what it points to, or whether it is set.
    template <class T> StateValue(T*) = delete;

    // An empty object, to fill with set().
    static StateValue object();
    // A list of the given values; listOf(array) lists every element of a member array.
    static StateValue listOf(std::initializer_list<StateValue> items);
    template <class Range> static StateValue listOf(const Range& range) {
        StateValue v = listOf({});
        for (const auto& item : range)
            v.m_list.emplace_back(item);
        return v;
    }

    // On an object: names a value, replacing one set earlier under that name. Returns
    // the object, so that sets chain.
    StateValue& set(const std::string& name, StateValue value);
    // On a list: appends a value.
    StateValue& add(StateValue value);

    Kind kind() const { return m_kind; }
    bool asBool() const { return m_bool; }
    std::int64_t asInt() const { return m_int; }
    std::uint64_t asUInt() const { return m_uint; }
    double asDouble() const { return m_double; }
    const std::string& asString() const { return m_string; }
    const List& items() const { return m_list; }
    const Object& entries() const { return m_object; }
    // The object's value of that name, null when it has none (or is no object).
    const StateValue* find(const std::string& name) const;

private:
    Kind m_kind = Kind::Null;
    bool m_bool = false;
    std::int64_t m_int = 0;
    std::uint64_t m_uint = 0;
    double m_double = 0;
    std::string m_string;
    List m_list;
    Object m_object;
};
