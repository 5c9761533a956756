#pragma once
// Numbers packed small, as a game's record keeps them: seven bits a byte, low bits first;
// signed ones fold the sign into bit 0. The reader checks every read against what is left and
// what the caller allows; the first failure sticks and every later read gives 0.
#include <cstdint>
#include <string>
#include <string_view>

class PackedWriter {
public:
    void bytes(std::string_view b) { out_ += b; }
    void byte(uint8_t v) { out_ += char(v); }
    void u16(uint16_t v) {
        out_ += char(v & 0xFF);
        out_ += char(v >> 8);
    }
    void number(uint64_t v) {
        do {
            const auto low = uint8_t(v & 0x7F);
            v >>= 7;
            out_ += char(v ? low | 0x80 : low);
        } while (v);
    }
    void signed_number(int64_t v) { number(v < 0 ? (uint64_t(-(v + 1)) << 1) | 1 : uint64_t(v) << 1); }
    void text(const std::string& t) {
        number(t.size());
        out_ += t;
    }
    const std::string& written() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

class PackedReader {
public:
    explicit PackedReader(std::string_view in) : in_(in) {}
    bool ok() const { return ok_; }
    bool at_end() const { return in_.empty(); }
    size_t left() const { return in_.size(); }
    void fail() { ok_ = false; }
    // False, and a failure from then on, unless `good`.
    bool check(bool good) {
        if (!good) fail();
        return ok_;
    }

    std::string_view bytes(size_t n) {
        if (!ok_ || in_.size() < n) {
            fail();
            return {};
        }
        const auto b = in_.substr(0, n);
        in_.remove_prefix(n);
        return b;
    }
    uint8_t byte() {
        const auto b = bytes(1);
        return b.empty() ? 0 : uint8_t(b[0]);
    }
    uint16_t u16() {
        const auto b = bytes(2);
        return b.size() == 2 ? uint16_t(uint8_t(b[0]) | uint8_t(b[1]) << 8) : 0;
    }
    uint64_t number() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64 && ok_; shift += 7) {
            const uint8_t b = byte();
            v |= uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80)) return ok_ ? v : 0;
        }
        fail();  // longer than any number of 64 bits
        return 0;
    }
    // A signed number within [low, high], or a failure.
    int64_t in_range(int64_t low, int64_t high) {
        const uint64_t folded = number();
        const int64_t v = folded & 1 ? -int64_t(folded >> 1) - 1 : int64_t(folded >> 1);
        return check(v >= low && v <= high) ? v : 0;
    }
    // An unsigned number of at most `high`, or a failure.
    uint64_t count(uint64_t high) {
        const uint64_t n = number();
        return check(n <= high) ? n : 0;
    }
    std::string text(size_t most_bytes) { return std::string(bytes(size_t(count(most_bytes)))); }  // within a size_t

private:
    std::string_view in_;
    bool ok_ = true;
};
