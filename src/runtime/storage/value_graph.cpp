/*
 * Walks value graphs with an explicit work list instead of recursion, so deep nesting does not use
 * up the call stack. Containers are told apart by their identity pointer, which is what stops the
 * walk on a cycle. Collecting containers and comparing two graphs are separate walks; releasing a
 * graph builds on the first.
 */
#include "runtime/storage/value_graph.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace qv::rt {

namespace {

const void* identity(const Value& v) {
    return v.identity();
}

// Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to another with the same bits.
bool sameBits(double x, double y) {
    return std::memcmp(&x, &y, sizeof x) == 0;
}

} // namespace

// The order follows the stack, last child first, so callers should not read meaning into it. A
// value that is neither array nor object gives an empty list.
std::vector<Value> containersOf(const Value& v) {
    std::vector<Value> found;
    std::unordered_set<const void*> seen;
    std::vector<Value> todo{v};
    while (!todo.empty()) {
        Value cur = std::move(todo.back());
        todo.pop_back();
        if (!cur.isArray() && !cur.isObject()) continue;
        // Marked before its children are pushed, so an array that holds itself is met again, found
        // in the set and skipped.
        if (!seen.insert(identity(cur)).second) continue;
        if (cur.isArray()) {
            for (const Value& e : cur.array()->dense)
                todo.push_back(e);
            for (const auto& [k, e] : cur.array()->assoc.entries())
                todo.push_back(e);
        } else {
            for (const auto& [k, e] : cur.object()->members.entries())
                todo.push_back(e);
        }
        found.push_back(std::move(cur));
    }
    return found;
}

// The collected list holds its own Values, so each container stays alive while others that
// referred to it are emptied. They are freed when the list goes, no longer tied together by their
// members.
void releaseGraph(const Value& v) {
    // Collect first, then empty: emptying while walking would drop what is still to be walked.
    for (const Value& c : containersOf(v)) {
        if (c.isArray()) {
            c.array()->dense.clear();
            c.array()->assoc.clear();
        } else {
            c.object()->members.clear();
        }
    }
}

bool sameGraph(const Value& a, const Value& b) {
    // A one-to-one map between the containers of both sides, built as the walk meets them.
    std::unordered_map<const void*, const void*> aToB, bToA;
    // Holds pointers into both graphs, not copies, so neither may change during the comparison.
    std::vector<std::pair<const Value*, const Value*>> todo{{&a, &b}};
    auto sameMembers = [&](const Members& x, const Members& y) {
        // The sizes must agree before the loop, which uses one index for both sides.
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i) {
            if (x.entries()[i].key != y.entries()[i].key) return false;
            todo.emplace_back(&x.entries()[i].value, &y.entries()[i].value);
        }
        return true;
    };
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        if (x->kind() != y->kind()) return false;
        if (const void* px = identity(*x)) {
            const void* py = identity(*y);
            auto [ia, freshA] = aToB.emplace(px, py);
            auto [ib, freshB] = bToA.emplace(py, px);
            // Both directions are needed. With a = [o, o] and b = [p, q], o is paired with q first
            // and then meets p, which the first map catches. With the sides swapped, the first map
            // sees two fresh keys and only the second one finds o already taken.
            if (ia->second != py || ib->second != px) return false;
            // This is also where a cycle ends: a pair is entered before its members are queued, so
            // coming back to it adds no work.
            if (!freshA) continue; // already compared (or being compared)
        }
        switch (x->kind()) {
        case Kind::Undefined:
        case Kind::Null:
            break;
        case Kind::Boolean:
            if (x->rawBool() != y->rawBool()) return false;
            break;
        case Kind::Int:
            if (x->rawInt() != y->rawInt()) return false;
            break;
        case Kind::Number:
            if (!sameBits(x->rawNumber(), y->rawNumber())) return false;
            break;
        case Kind::Date:
            if (!sameBits(x->rawDate(), y->rawDate())) return false;
            break;
        case Kind::String:
        case Kind::Xml:
            if (x->rawString() != y->rawString()) return false;
            break;
        case Kind::Bytes:
            if (x->bytesData()->bytes != y->bytesData()->bytes) return false;
            break;
        case Kind::Array: {
            const ArrayData& ax = *x->array();
            const ArrayData& ay = *y->array();
            if (ax.dense.size() != ay.dense.size()) return false;
            for (size_t i = 0; i < ax.dense.size(); ++i)
                todo.emplace_back(&ax.dense[i], &ay.dense[i]);
            if (!sameMembers(ax.assoc, ay.assoc)) return false;
            break;
        }
        case Kind::Object:
            if (x->object()->className != y->object()->className) return false;
            if (!sameMembers(x->object()->members, y->object()->members)) return false;
            break;
        }
    }
    return true;
}

} // namespace qv::rt
