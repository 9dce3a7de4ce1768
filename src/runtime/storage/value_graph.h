#pragma once
// Whole-graph helpers for values read from or written to files: a saved record may share objects
// and may even hold itself, which plain recursion and shared ownership both get wrong.

#include <vector>

#include "runtime/value/value.h"

namespace qv::rt {

// Every array and object reachable from `v`, each once, cycles included.
std::vector<Value> containersOf(const Value& v);

// Empties every array and object reachable from `v`, so that a graph whose members refer back to
// their holders can be freed. Only for a graph nobody uses any more.
void releaseGraph(const Value& v);

// True when `a` and `b` have the same shape: the same kinds (int and Number differ), the same
// texts, numbers bit for bit, the same members in the same order, and sharing in the same places
// (a container that appears twice in one appears twice in the other, and a cycle matches a cycle).
bool sameGraph(const Value& a, const Value& b);

} // namespace qv::rt
