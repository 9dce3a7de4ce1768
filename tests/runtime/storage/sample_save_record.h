/*
 * Builds one fixed, nested record in memory, with no clock, random or file input, so repeated
 * calls give equal content. Small builders make the repeated shapes, and sampleSaveRecord joins
 * them with flat fields of mixed kinds. Members are kept in the order they are set, so moving a
 * line here changes the text written from the record.
 */
#pragma once
// A main save record shaped like the ones the game writes: the persisted shell fields, the
// completion map, the per-level arrays and a few decade records with progress objects. Used by the
// storage tests, the benchmarks and the fuzz corpus.

#include <string>

#include "runtime/value/value.h"

namespace qv::test {

// Slot 0 holds empty text so that slot n belongs to number n, giving 151 slots in all. With
// openEvery 3 the array starts "", 0, 0, 3, 0, 0, 6; with 1 it holds every number from 1 to 150.
// openEvery must not be 0, as it is a divisor.
inline rt::Value levelArray(int openEvery) {
    rt::Value a = rt::Value::newArray();
    a.array()->dense.push_back(rt::Value(""));
    for (int n = 1; n <= 150; ++n)
        a.array()->dense.push_back(rt::Value(n % openEvery == 0 ? n : 0));
    return a;
}

inline rt::Value progressObject(int timeCount) {
    rt::Value p = rt::Value::newObject();
    p.set("saved", true);
    p.set("labelname", "main1");
    p.set("timeCount", timeCount);
    p.set("puzzle1", 1);
    p.set("puzzle2", 0);
    p.set("puzzlesolved91", false);
    return p;
}

// Fills only the first few places of a decade: first 11 and filed 4 give Game11 to Game14, with
// timeCount running from 169 down to 166. Each place gets a progress object of its own, so none is
// shared.
inline rt::Value decadeRecord(int first, int filed) {
    rt::Value d = rt::Value::newObject();
    for (int n = first; n < first + filed; ++n)
        d.set("Game" + std::to_string(n), progressObject(180 - n));
    return d;
}

inline rt::Value sampleSaveRecord() {
    using rt::Value;
    Value r = Value::newObject();
    r.set("data", Value::newObject());
    r.set("totalCoins", 37);
    r.set("tcoin", 37);
    for (int i = 1; i <= 5; ++i)
        r.set("LifeFill_" + std::to_string(i), i <= 2 ? 1 : 0);
    r.set("LifeFill_Count", 2);
    // With 150 members this map is far larger than the other objects here, which makes it the one
    // that exercises lookup and growth in a big object.
    Value completed = Value::newObject();
    for (int n = 1; n <= 150; ++n)
        completed.set("Game" + std::to_string(n), true);
    r.set("completed", completed);
    for (int n = 1; n <= 3; ++n)
        r.set("Game" + std::to_string(n), Value::newObject());
    r.set("Object1to10", decadeRecord(1, 10));
    r.set("Object11to20", decadeRecord(11, 4));
    r.set("Object71to80", decadeRecord(71, 8));
    r.set("arrWaitingRemove", levelArray(1));
    r.set("StarArray", levelArray(3));
    r.set("SstarCount", 41);
    r.set("StarBox_Count", 3);
    r.set("levelComplete", false);
    r.set("lskipvar", false);
    r.set("Tut_level", 1);
    r.set("LearderValue", 150);
    r.set("LeaderVal_Heaven", 75);
    r.set("LeaderVal_Hell", 75);
    Value bonus = Value::newArray();
    for (Value v : {Value(""), Value(3), Value(7), Value(12)})
        bonus.array()->dense.push_back(v);
    r.set("LevelBonusNo", bonus);
    Value bonusShown = Value::newArray();
    for (Value v : {Value(""), Value(3), Value(7)})
        bonusShown.array()->dense.push_back(v);
    r.set("LevelBonusNo_1", bonusShown);
    r.set("ssst", 12);
    r.set("caseLevel", 1);
    Value current = Value::newArray();
    // The leading empty text again keeps slot 0 unused, so the first real entry sits at index 1.
    current.array()->dense = {Value(""), Value(12)};
    r.set("arrcurrentLevel", current);
    Value current2 = Value::newArray();
    current2.array()->dense = {Value("")};
    r.set("arrcurrentLevel2", current2);
    r.set("Tutorial_Var", true);
    r.set("Tut_var", true);
    Value hints = Value::newArray();
    // Unlike the number lists above, this one starts with a real entry at index 0, and its digits
    // are text.
    hints.array()->dense = {Value("123"), Value("453"), Value("773")};
    r.set("ZSarrShownHint", hints);
    r.set("claimstr", 104);
    r.set("RewardStance", 3);
    r.set("isGiftBoxAvaiable", false);
    r.set("GofferTimeFinish", true);
    // Too large for a 32-bit Int, so it is stored as a Number. The next value would fit but is a
    // Number as well, which JSON text shows as 86401.0 rather than 86401.
    r.set("GsaveTime", 1700000000000.0);
    r.set("GtaotalRtime", 86401.0);
    r.set("Language", "english");
    r.set("Langstr", "1");
    r.set("LangPanelSaw", true);
    r.set("effctsound", true);
    r.set("bgsoundon", true);
    r.set("SessionNumber", 5);
    r.set("ReadPrivacy", true);
    r.set("IEntered", true);
    r.set("GameOpened", true);
    r.set("StoryRead", true);
    r.set("currarr", 1);
    r.set("Rate_Now", false);
    r.set("starRating", 0);
    r.set("IsUpdateClicked", false);
    r.set("RewardShown", false);
    r.set("CloudCheck1", true);
    // A whole value held as a Number, next to a digit held as text: a round trip must keep 2.0,
    // "3" and a plain Int 3 apart.
    r.set("LastShownPromo", 2.0);
    r.set("CurChange", "3");
    r.set("isNotificationDenied", false);
    return r;
}

} // namespace qv::test
