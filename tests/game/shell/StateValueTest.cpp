// The values a layer describes its own state in: each C++ member type lands in the kind
// the dump prints it as, and objects keep one value a name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shell/StateValue.h"

namespace {

TEST(StateValue, MemberTypesKeepTheirKind) {
    using K = StateValue::Kind;
    const struct {
        const char* what;
        StateValue value;
        K kind;
    } cases[] = {
        {"nothing", StateValue(), K::Null},
        {"bool", StateValue(true), K::Bool},
        {"int", StateValue(-7), K::Int},
        {"long long", StateValue(-(1LL << 40)), K::Int},
        {"unsigned char", StateValue(std::uint8_t(200)), K::UInt},
        {"size_t", StateValue(size_t(3)), K::UInt},
        {"float", StateValue(0.1f), K::Double},
        {"double", StateValue(2.5), K::Double},
        // A literal is text, never a pointer read as a boolean.
        {"literal", StateValue("bar"), K::String},
        {"string", StateValue(std::string("bar")), K::String},
        {"list", StateValue::listOf({1, 2}), K::List},
        {"object", StateValue::object(), K::Object},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.kind(), c.kind) << c.what;
}

TEST(StateValue, NumbersHoldWhatTheMemberHeld) {
    EXPECT_EQ(StateValue(-(1LL << 40)).asInt(), -(1LL << 40));
    EXPECT_EQ(StateValue(std::uint64_t(1) << 63).asUInt(), std::uint64_t(1) << 63);
    // A float is widened as it is, not rounded to the decimal it was written as.
    EXPECT_EQ(StateValue(0.1f).asDouble(), double(0.1f));
    EXPECT_NE(StateValue(0.1f).asDouble(), 0.1);
    EXPECT_EQ(StateValue("on").asString(), "on");
}

TEST(StateValue, AnObjectHoldsOneValueANameInTheOrderFirstSet) {
    StateValue o = StateValue::object();
    o.set("b", 1).set("a", true).set("b", "again");
    ASSERT_EQ(o.entries().size(), 2u);
    EXPECT_EQ(o.entries()[0].first, "b");
    EXPECT_EQ(o.entries()[1].first, "a");
    ASSERT_NE(o.find("b"), nullptr);
    EXPECT_EQ(o.find("b")->asString(), "again");
    EXPECT_EQ(o.find("missing"), nullptr);
    EXPECT_EQ(StateValue(3).find("b"), nullptr) << "a number has no names";
}

TEST(StateValue, ListsOfMemberArraysAndAppendedValues) {
    const bool flags[3] = {true, false, true};
    StateValue l = StateValue::listOf(flags);
    ASSERT_EQ(l.items().size(), 3u);
    EXPECT_EQ(l.items()[0].kind(), StateValue::Kind::Bool);
    EXPECT_FALSE(l.items()[1].asBool());
    l.add(StateValue::object().set("n", 4));
    ASSERT_EQ(l.items().size(), 4u);
    EXPECT_EQ(l.items()[3].find("n")->asInt(), 4);
    EXPECT_TRUE(StateValue::listOf({}).items().empty());
}

} // namespace
