/*
 * Gives access by name to the shell's fields and builds the defaults of its array fields.
 * QV_SHELL_FIELDS is expanded twice, once into a map of get and set functions and once into a
 * table of names, types and persistence, so a field added to that list appears in both. The
 * toValue and fromValue overloads convert between a field's C++ type and the runtime's value, and
 * the compiler picks them by the field's type.
 */
#include <unordered_map>

#include "state/shell_state.h"

namespace qv::state {

rt::Value blankArray() {
    rt::Value a = rt::Value::newArray();
    a.array()->dense.push_back(rt::Value(""));
    return a;
}

// Slot 0 holds the blank text, so a level number is its own index and the array has kLevels + 1
// entries.
rt::Value zeroLevelArray() {
    rt::Value a = blankArray();
    for (int i = 1; i <= kLevels; ++i)
        a.array()->dense.push_back(rt::Value(0));
    return a;
}

// Writes slots 1 and 76 directly, so kLevels must be at least 76.
rt::Value defaultWaitingRemove() {
    rt::Value a = zeroLevelArray();
    a.array()->dense[1] = rt::Value(1);
    a.array()->dense[76] = rt::Value(76);
    return a;
}

namespace {

rt::Value toValue(int32_t v) {
    return rt::Value(static_cast<int>(v));
}
// Up to 2147483647 the value stays an integer; 3000000000 becomes a double, since a cast to int
// would turn it negative.
rt::Value toValue(uint32_t v) {
    return v <= 0x7fffffffu ? rt::Value(static_cast<int>(v)) : rt::Value(static_cast<double>(v));
}
rt::Value toValue(double v) {
    return rt::Value(v);
}
rt::Value toValue(bool v) {
    return rt::Value(v);
}
rt::Value toValue(const std::string& v) {
    return rt::Value(v);
}
rt::Value toValue(const rt::Value& v) {
    return v;
}

// The result goes through a parameter because overloads cannot be chosen by return type alone.
void fromValue(int32_t& out, const rt::Value& v) {
    out = v.toInt();
}
void fromValue(uint32_t& out, const rt::Value& v) {
    out = v.toUint();
}
void fromValue(double& out, const rt::Value& v) {
    out = v.toNumber();
}
void fromValue(bool& out, const rt::Value& v) {
    out = v.toBoolean();
}
void fromValue(std::string& out, const rt::Value& v) {
    out = v.toString();
}
void fromValue(rt::Value& out, const rt::Value& v) {
    out = v;
}

struct Accessor {
    rt::Value (*get)(const ShellFields&);
    void (*set)(ShellFields&, const rt::Value&);
};

// Built on first use and then kept. The string_view keys point at the literals made from the field
// names, which live as long as the program.
const std::unordered_map<std::string_view, Accessor>& accessors() {
    static const std::unordered_map<std::string_view, Accessor> map = {
#define QV_ACCESSOR(type, name, def, pers)                                                                   \
    {#name, Accessor{[](const ShellFields& f) { return toValue(f.name); },                                   \
                     [](ShellFields& f, const rt::Value& v) { fromValue(f.name, v); }}},
        QV_SHELL_FIELDS(QV_ACCESSOR)
#undef QV_ACCESSOR
    };
    return map;
}

} // namespace

const std::vector<FieldInfo>& fieldTable() {
    static const std::vector<FieldInfo> table = {
#define QV_INFO(type, name, def, pers) FieldInfo{#name, FieldType::type, Persistence::pers},
        QV_SHELL_FIELDS(QV_INFO)
#undef QV_INFO
    };
    return table;
}

// The pointer stays valid, as the table never changes once built; null means no such field.
const FieldInfo* findField(std::string_view name) {
    for (const FieldInfo& i : fieldTable())
        if (name == i.name) return &i;
    return nullptr;
}

// An unknown name gives a default value, not an error; findField tells the two cases apart.
rt::Value getField(const ShellFields& f, std::string_view name) {
    auto it = accessors().find(name);
    return it == accessors().end() ? rt::Value() : it->second.get(f);
}

// The value takes the field's type on the way in: 7.9 stored in totalCoins becomes 7. An unknown
// name changes nothing and returns false.
bool setField(ShellFields& f, std::string_view name, const rt::Value& v) {
    auto it = accessors().find(name);
    if (it == accessors().end()) return false;
    it->second.set(f, v);
    return true;
}

} // namespace qv::state
