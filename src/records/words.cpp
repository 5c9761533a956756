/*
 * Translates texts through one translator shared by the whole program, fills in their numbered
 * places and writes lines to stderr.
 */
#include "records/words.h"

#include <cstdio>

namespace {
words::Translator installed = nullptr;
}

void words::set_translator(Translator translator) { installed = translator; }

std::string words::translate(const char* context, const char* source) {
    return installed ? installed(context, source) : std::string(source);
}

std::string with_args(std::string text, std::initializer_list<std::string_view> values) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // One digit is read, so %10 is %1 followed by a 0. A character below '0' wraps to a huge
        // number and fails the range test, which leaves the percent sign as it is.
        const size_t number = i + 1 < text.size() ? size_t(text[i + 1] - '0') : 0;
        if (text[i] == '%' && number >= 1 && number <= values.size()) {
            out += values.begin()[number - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void say(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}
