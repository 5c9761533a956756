/*
 * Decodes UTF-8 to code points and encodes them again, with the tests and the blank folding that
 * work on the decoded form in between. Decoding steps through the bytes with utf8_char_at, and
 * encoding picks one to four bytes by the size of the code point. The functions share no state, so
 * they may be called in any order.
 */
#include "records/unicode.h"

#include "core/utf8.h"

std::u32string code_points(std::string_view utf8) {
    std::u32string text;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = utf8_char_at(utf8, i);
        text += c ? c->code : U'\uFFFD';
        // Stepping one byte past a bad one keeps the loop moving and lets it pick up at the next
        // valid start.
        i += c ? c->length : 1;
    }
    return text;
}

std::string utf8_of(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        if (c < 0x80) {
            bytes += char(c);
        } else if (c < 0x800) {
            // U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9; the shift binds tighter than
            // the |.
            bytes += char(0xC0 | c >> 6);
            bytes += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += char(0xE0 | c >> 12);
            bytes += char(0x80 | (c >> 6 & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += char(0xF0 | c >> 18);
            bytes += char(0x80 | (c >> 12 & 0x3F));
            bytes += char(0x80 | (c >> 6 & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

bool is_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

bool is_format(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    // Unicode's format characters (general category Cf).
    static constexpr Range format[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
        {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    for (const Range& range : format)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

std::u32string simplified(std::u32string_view text) {
    std::u32string out;
    bool blank = false;
    for (const char32_t c : text) {
        if (is_space(c)) {
            // A blank is only noted here and written before the next other character, so blanks at
            // the end never come out; while out is empty, leading ones are not even noted.
            blank = !out.empty();
            continue;
        }
        if (blank) out += U' ';
        blank = false;
        out += c;
    }
    return out;
}
