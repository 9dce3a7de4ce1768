// Writes the seed corpus of the AMF3 fuzzer: files our writer makes, hand-made bytes for the kinds
// only the reader knows, and a few damaged files. Usage: amf3_make_corpus DIR

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/storage/amf3.h"
#include "runtime/storage/amf3_test_util.h"
#include "runtime/storage/atomic_file.h"
#include "runtime/storage/sample_save_record.h"
#include "runtime/storage/value_graph.h"

using namespace qv::rt;
using qv::test::arr;
using qv::test::hex;
using qv::test::obj;

namespace {

// Ends the whole program when a value cannot be encoded, so main can build its table without
// checking each entry. This happens before the first file is written, so such a failure leaves no
// partial corpus.
std::vector<uint8_t> encoded(const Value& v) {
    Amf3Bytes b = encodeAmf3(v);
    if (!b.ok()) {
        std::fprintf(stderr, "amf3_make_corpus: %s\n", b.error.c_str());
        std::exit(1);
    }
    return b.bytes;
}

// Covers identity as against equality: a and b are the same object, while c is a separate one with
// equal content. The last set makes the holder contain itself, a cycle that the caller has to
// break with releaseGraph.
Value sharedAndSelf() {
    Value shared = obj({{"saved", true}});
    Value holder = obj({{"a", shared}, {"b", shared}, {"c", obj({{"saved", true}})}});
    holder.set("self", holder);
    return holder;
}

// Fills both halves of an array: four dense elements, one of them a default Value, and two
// associative entries. The key "151" looks like an index but lies far past the dense end, so it
// stays a text key beside "name".
Value sparseArray() {
    Value a = arr({"", 1, Value(), 3});
    a.array()->assoc.set("151", "beyond");
    a.array()->assoc.set("name", 0.25);
    return a;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: amf3_make_corpus DIR\n");
        return 1;
    }
    const std::filesystem::path dir = argv[1];
    std::vector<uint8_t> record = encoded(qv::test::sampleSaveRecord());
    // Kept in a variable, unlike the other values, because it must be released by hand after
    // encoding.
    Value self = sharedAndSelf();

    // Each entry holds finished bytes, not values. Among the scalars, (1 << 28) - 1 = 268435455 is
    // the largest number AMF3 stores as an integer, so 1 << 28 has to go out as a double; "text"
    // appears twice so that the second can be a string reference. The truncated record is the
    // first half of the valid one.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> files = {
        {"save_record.amf3", record},
        {"decade_record.amf3", encoded(qv::test::decadeRecord(71, 8))},
        {"empty_record.amf3", encoded(obj({{"data", Value::newObject()}}))},
        {"scalars.amf3", encoded(arr({Value(), Value::null(), false, true, 0, -1, (1 << 28) - 1, 1 << 28, 2.0,
                                      -0.0, 1e300, "", "text", "text"}))},
        {"shared_and_self.amf3", encoded(self)},
        {"sparse_array.amf3", encoded(sparseArray())},
        {"date_bytes_xml.amf3", encoded(arr({Value::date(1700000000000.0), Value::bytes({0, 1, 255}),
                                             Value::xml("<feed><item/></feed>")}))},
        {"typed_objects.amf3",
         encoded(arr({obj({{"x", 1}}, "Hint"), obj({{"x", 2}}, "Hint"), obj({}, "Other")}))},
        {"sealed_objects.amf3", hex("09 05 01 0A 1B 07 46 6F 6F 03 78 04 05 03 79 04 06 01 0A 01 04 07 01")},
        {"vectors.amf3", hex("09 09 01 0D 05 00 00 00 00 01 FF FF FF FF 0E 03 00 FF FF FF FF "
                             "0F 03 01 40 04 00 00 00 00 00 00 10 05 00 03 2A 04 01 06 03 61")},
        {"dictionary.amf3", hex("11 07 00 06 03 61 04 01 04 02 03 0A 0B 01 01 06 03 62")},
        {"legacy_xml_and_refs.amf3", hex("09 07 01 07 09 3C 61 2F 3E 07 02 08 01 00 00 00 00 00 00 00 00")},
        {"truncated_record.amf3", std::vector<uint8_t>(record.begin(), record.begin() + record.size() / 2)},
        {"bad_reference.amf3", hex("09 05 01 0A 0B 01 03 61 0A 08 01 06 04")},
        // The smallest record that holds tcoin and itself, one whose tcoin lost a letter, and a
        // length that leaves no byte for the element still owed.
        {"self_referring_record.amf3", hex("0A 0B 01 0B 74 63 6F 69 6E 04 00 03 61 0A 00 01")},
        {"record_without_tcoin.amf3", hex("0A 0B 01 0B 74 63 6F 69 6F 04 00 01")},
        {"length_past_owed_bytes.amf3", hex("09 05 01 06 07 61 62 63")},
    };
    // The table already holds the encoded bytes, so the cycle can be broken here; doing it earlier
    // would change what shared_and_self.amf3 contains.
    releaseGraph(self);

    for (const auto& [name, bytes] : files) {
        std::string error;
        if (!writeFileAtomic(dir / name, bytes, &error)) {
            std::fprintf(stderr, "amf3_make_corpus: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
