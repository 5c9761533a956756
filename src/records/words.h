#pragma once
// The records' words: texts in the player's language and lines said on the terminal. The texts
// are the game's own Japanese, marked for the translators as the window's are; the front end
// says how they are translated.
#include <initializer_list>
#include <string>
#include <string_view>

namespace words {
using Translator = std::string (*)(const char* context, const char* source);
void set_translator(Translator translator);
// The source text itself until a front end sets a translator.
std::string translate(const char* context, const char* source);
}  // namespace words

// %1, %2, ... replaced by the values in turn, as the translators write them.
std::string with_args(std::string text, std::initializer_list<std::string_view> values);

// A line on standard error, in UTF-8.
void say(std::string_view line);
