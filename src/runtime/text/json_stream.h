#pragma once
// JSON written as it is produced, into a buffer that goes to a stream whenever it fills: for output
// too large to build as a document first. The layout is the JSON library's own pretty form (members
// and elements one a line, `indent` spaces a level, "[]" and "{}" when empty), numbers are written as
// it writes them (the shortest text that reads back the same, "2.0" for a whole Number, "1e+21"), and
// text that is not valid UTF-8 gets one U+FFFD for each broken sequence, so that a tool that used to
// print a document gives the same bytes.

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qv::rt {

class JsonStream {
  public:
    JsonStream(std::ostream& out, int indent);
    ~JsonStream(); // flushes
    JsonStream(const JsonStream&) = delete;
    JsonStream& operator=(const JsonStream&) = delete;

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // The name of the next member; then its value.
    void key(std::string_view name) {
        separate();
        text(name);
        put(": ", 2);
        afterKey_ = true;
    }

    void null() { scalar("null", 4); }
    void boolean(bool b) { b ? scalar("true", 4) : scalar("false", 5); }
    void integer(int64_t n);
    void number(double d); // NaN and the infinities, which JSON lacks, are written as null
    void string(std::string_view s) {
        separate();
        text(s);
    }

    // Writes what is buffered; false once the stream has failed.
    bool flush();

  private:
    static constexpr size_t kBuffer = size_t{1} << 17;
    // Room for n more bytes; texts longer than the buffer are written in pieces by text().
    void room(size_t n) {
        if (static_cast<size_t>(end_ - pos_) < n) flush();
    }
    void put(const char* s, size_t n) {
        room(n);
        if (n) std::memcpy(pos_, s, n);
        pos_ += n;
    }
    void put(char c) {
        room(1);
        *pos_++ = c;
    }
    // Before a value: a comma and a new line as its place needs.
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (open_.empty()) return;
        if (open_.back()) put(',');
        open_.back() = 1;
        newline(open_.size());
    }
    void scalar(const char* s, size_t n) {
        separate();
        put(s, n);
    }
    void newline(size_t depth);
    void open(char c) {
        separate();
        put(c);
        open_.push_back(0);
    }
    void close(char c) {
        bool items = open_.back();
        open_.pop_back();
        if (items) newline(open_.size());
        put(c);
    }
    void text(std::string_view s);

    std::ostream& out_;
    size_t indent_;
    std::unique_ptr<char[]> buf_;
    char* pos_;
    char* end_;
    std::vector<uint8_t> open_; // per open container: whether it has items yet
    bool afterKey_ = false;
};

// What replaces bytes that are not valid UTF-8: one U+FFFD for each broken sequence (as far as its bytes
// could still have begun a character), or one for each byte of it.
enum class Utf8Repair { WholeSequence, EachByte };

// Writes text as a JSON string literal, quotes included, at `out`, which has room for
// quotedSizeAtMost(text.size()) bytes; returns the end of what it wrote.
char* quoteJson(char* out, std::string_view text, Utf8Repair repair);
inline size_t quotedSizeAtMost(size_t textSize) {
    return 6 * textSize + 2; // "\u001f" for a byte at most, and the quotes
}

// Appends text as a JSON string literal, quotes included: what JsonStream::string writes.
void appendJsonString(std::string& out, std::string_view text, Utf8Repair repair = Utf8Repair::WholeSequence);

} // namespace qv::rt
