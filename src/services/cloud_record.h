#pragma once
// The cloud copy of the main save record. It was written on another device, by another version of the
// game, or by anyone who can reach the player's cloud storage, so it is read as untrusted text: only a
// JSON object that holds `tcoin` counts as a record, and of that only the keys a save record can hold
// are kept, each with its field's type and inside its field's range. Anything else reads as an empty
// record, which never replaces the local one.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/value/value.h"

namespace qv::svc {

// The record that the text holds, checked and clamped; an empty object when there is none.
rt::Value cloudRecordFromText(std::string_view text);
// The same for a value that has been parsed already.
rt::Value sanitizeCloudRecord(const rt::Value& parsed);
// A record that may replace the local one: it holds `tcoin`, and it can be written back as it is.
bool isAdoptable(const rt::Value& record);

// The main save record as the snapshot carries it: JSON text in UTF-8, no length prefix, no byte-order
// mark. Empty when the record cannot be written (it contains itself).
std::vector<uint8_t> snapshotBytes(const rt::Value& record);

} // namespace qv::svc
