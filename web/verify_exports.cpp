// korvane-verify's part of the module: a replay file the page (or node) read, checked as the
// desktop's --verify checks it, its words on the module's standard output and error.
#include <cstdio>
#include <utility>

#include "one_file.h"
#include "records/verify.h"
#include "web_exports.h"

std::string& page_input() {
    static std::string input;
    return input;
}

uint32_t to_output(std::string text) {
    page_input() = std::move(text);
    return uint32_t(page_input().size());
}

KORVANE_EXPORT(korvane_input) char* korvane_input(uint32_t length) {
    page_input().assign(length, '\0');
    return page_input().data();
}

// The input holds the file's name (`name_length` bytes), then its bytes; `readable` 0 when the
// file could not be read at all.
KORVANE_EXPORT(korvane_verify) int32_t korvane_verify(uint32_t name_length, int32_t readable) {
    const std::string& input = page_input();
    OneFile file(input.substr(0, name_length), input.substr(name_length), readable != 0);
    VerifyOutput said;
    const int status = verify_replay(file, input.substr(0, name_length), said);
    std::fputs(said.out.c_str(), stdout);
    std::fputs(said.err.c_str(), stderr);
    std::fflush(stdout);
    std::fflush(stderr);
    return status;
}
