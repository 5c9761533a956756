#pragma once
// Text by whole characters (code points), as names are cut and cleaned: a character outside the
// first plane (an emoji, a rare kanji) is one, never half of a pair.
#include <string>
#include <string_view>

// UTF-8 read as code points; a byte where no character starts reads as U+FFFD.
std::u32string code_points(std::string_view utf8);
std::string utf8_of(std::u32string_view text);

bool is_space(char32_t c);    // a blank of any script, a line or paragraph separator, tab and line ends
bool is_control(char32_t c);  // C0, DEL and C1
bool is_format(char32_t c);   // invisible: soft hyphen, joiners, direction marks and overrides, tags

// Blanks at the ends gone, every run of blanks inside one space.
std::u32string simplified(std::u32string_view text);
