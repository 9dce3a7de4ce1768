#pragma once
// The values the save-file benchmarks decode, shared by amf3_bench (absolute figures) and amf3_files
// (the same bytes for the side-by-side comparison with another codec).

#include <string>

#include "runtime/storage/sample_save_record.h"
#include "runtime/value/value.h"

namespace qv::bench {

using rt::Value;

// The main save record plus one more per-level array of flags, the shape of a save late in the game.
inline Value benchRecord(int seed = 0) {
    Value r = qv::test::sampleSaveRecord();
    Value flags = Value::newArray();
    flags.array()->dense.push_back(Value(""));
    for (int n = 1; n <= 150; ++n)
        flags.array()->dense.push_back(Value((n + seed) % 2 == 0));
    r.set("levelFlags", flags);
    if (seed) r.set("totalCoins", seed);
    return r;
}

// About a megabyte each: what a large value is mostly made of decides the speed, so three kinds.
inline Value bulkNumbers() {
    Value list = Value::newArray();
    for (int i = 0; i < 160000; ++i)
        list.array()->dense.push_back(i % 2 ? Value(i * 0.5) : Value(i));
    return list;
}

inline Value bulkTexts() {
    Value list = Value::newArray();
    for (int i = 0; i < 1000; ++i)
        list.array()->dense.push_back(Value(std::to_string(i) + std::string(1000, 'x')));
    return list;
}

inline Value bulkRecords() {
    Value list = Value::newArray();
    for (int i = 0; i < 17500; ++i) {
        Value o = Value::newObject();
        o.set("id", i);
        o.set("score", i * 0.25);
        o.set("name", "level entry " + std::to_string(i));
        o.set("done", i % 3 == 0);
        Value stars = Value::newArray();
        stars.array()->dense = {Value(1), Value(2.5), Value(i)};
        o.set("stars", stars);
        list.array()->dense.push_back(o);
    }
    return list;
}

// A few megabytes shaped like saves: 3,000 records of what a main record is mostly made of (the
// completion map, a per-level array, a decade of progress objects), each a little different.
inline Value saveShaped() {
    Value list = Value::newArray();
    for (int i = 1; i <= 3000; ++i) {
        Value r = Value::newObject();
        r.set("totalCoins", i);
        r.set("Language", "english");
        Value completed = Value::newObject();
        for (int n = 1; n <= 150; ++n)
            completed.set("Game" + std::to_string(n), (n + i) % 4 != 0);
        r.set("completed", completed);
        r.set("StarArray", qv::test::levelArray(1 + i % 5));
        r.set("arrWaitingRemove", qv::test::levelArray(1));
        r.set("Object1to10", qv::test::decadeRecord(1, 5));
        r.set("GsaveTime", 1700000000000.0 + i * 1000.5);
        list.array()->dense.push_back(r);
    }
    return list;
}

} // namespace qv::bench
