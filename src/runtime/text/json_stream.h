#pragma once
// JSON written as it is produced, into a buffer that goes to a stream whenever it fills: for output
// too large to build as a document first. The layout is the JSON library's own pretty form (members
// and elements one a line, `indent` spaces a level, "[]" and "{}" when empty), numbers are written as
// it writes them (the shortest text that reads back the same, "2.0" for a whole Number, "1e+21"), and
// text that is not valid UTF-8 gets one U+FFFD for each broken sequence, so that a tool that used to
// print a document gives the same bytes.

#include <cstdint>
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
    void key(std::string_view name);

    void null() { scalar("null"); }
    void boolean(bool b) { scalar(b ? "true" : "false"); }
    void integer(int64_t n);
    void number(double d); // NaN and the infinities, which JSON lacks, are written as null
    void string(std::string_view text);

    // Writes what is buffered; false once the stream has failed.
    bool flush();

  private:
    void separate(); // before a value: a comma and a new line as its place needs
    void scalar(std::string_view text) {
        separate();
        buf_.append(text);
        spill();
    }
    void open(char c);
    void close(char c);
    void newline(size_t depth);
    void spill() {
        if (buf_.size() >= kSpill) flush();
    }

    static constexpr size_t kSpill = 1 << 16;
    std::ostream& out_;
    int indent_;
    std::string buf_;
    std::vector<bool> hasItems_; // per open container
    bool afterKey_ = false;
};

// What replaces bytes that are not valid UTF-8: one U+FFFD for each broken sequence (as far as its bytes
// could still have begun a character), or one for each byte of it.
enum class Utf8Repair { WholeSequence, EachByte };

// Appends text as a JSON string literal, quotes included: what JsonStream::string writes.
void appendJsonString(std::string& out, std::string_view text, Utf8Repair repair = Utf8Repair::WholeSequence);

} // namespace qv::rt
