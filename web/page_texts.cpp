// The records' texts in the page's language: the table of the translations the page hands over,
// made from the desktop's own translation file.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "records/words.h"
#include "web_exports.h"

namespace {
std::map<std::pair<std::string, std::string>, std::string>& table() {
    static std::map<std::pair<std::string, std::string>, std::string> texts;
    return texts;
}

std::string translated(const char* context, const char* source) {
    const auto found = table().find({context, source});
    return found == table().end() ? source : found->second;
}
}  // namespace

// "CONTEXT\0SOURCE\0TRANSLATION\0" after each other, in the page's input.
KORVANE_EXPORT(korvane_use_texts) void korvane_use_texts(uint32_t length) {
    const std::string& input = page_input();
    std::string fields[3];
    size_t field = 0, start = 0;
    for (size_t i = 0; i < length && i < input.size(); ++i) {
        if (input[i] != '\0') continue;
        fields[field++] = input.substr(start, i - start);
        start = i + 1;
        if (field < 3) continue;
        table()[{fields[0], fields[1]}] = fields[2];
        field = 0;
    }
    words::set_translator(translated);
}
