#pragma once
// UTF-8 read a character at a time, as names and dates from files and paths from the system come.
#include <cstddef>
#include <optional>
#include <string_view>

struct Utf8Char {
    char32_t code;
    size_t length;  // in bytes
};

// The character that starts at `at`; nothing where no character of UTF-8 starts (a stray or
// cut sequence, an overlong form, a surrogate, past U+10FFFF).
inline std::optional<Utf8Char> utf8_char_at(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80                   ? 1
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                          : (lead & 0xF0) == 0xE0       ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4
                                                        : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (next & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return std::nullopt;
    return Utf8Char{code, length};
}
