/*
 * Reaches named texts through functions imported from the page, passing pointers with explicit
 * lengths. A read takes two calls: the length, then the bytes into a buffer of that size. Copying
 * a text aside is a full read followed by a write under the other name.
 */
#include "page_storage.h"

#include <cstdint>

#include "web_exports.h"

// The length of the named text, -1 when there is none; then its bytes into `into`.
KORVANE_IMPORT(storage_length) int32_t page_storage_length(const char* name, uint32_t name_length);
KORVANE_IMPORT(storage_read) void page_storage_read(const char* name, uint32_t name_length, char* into);
// 1 when the browser kept it; 0 when its storage is full, refused or gone.
KORVANE_IMPORT(storage_write)
int32_t page_storage_write(const char* name, uint32_t name_length, const char* bytes, uint32_t length);
KORVANE_IMPORT(storage_remove) void page_storage_remove(const char* name, uint32_t name_length);

std::optional<FileStart> PageStorage::read_start(const std::string& name, size_t max_bytes) {
    const int32_t length = page_storage_length(name.data(), uint32_t(name.size()));
    if (length < 0) return std::nullopt;
    // Must be sized before the read, because page_storage_read is given no capacity. A length of 0
    // yields an empty text, not nullopt.
    std::string bytes(size_t(length), '\0');
    page_storage_read(name.data(), uint32_t(name.size()), bytes.data());
    // Worked out before the cut: 10 bytes with max_bytes 4 must give false, but after the resize
    // the size would fit.
    const bool whole = bytes.size() <= max_bytes;
    if (!whole) bytes.resize(max_bytes);
    return FileStart{std::move(bytes), whole};
}

bool PageStorage::exists(const std::string& name) {
    return page_storage_length(name.data(), uint32_t(name.size())) >= 0;
}

std::string PageStorage::replace(const std::string& name, std::string_view bytes) {
    const bool kept = page_storage_write(name.data(), uint32_t(name.size()), bytes.data(), uint32_t(bytes.size())) != 0;
    // An empty string means success.
    return kept ? std::string() : "the browser's storage is full or refused";
}

std::string PageStorage::keep_aside(const std::string& name, const std::string& aside) {
    // SIZE_MAX keeps the copy from being cut short; the text under `name` is not removed.
    const auto bytes = read_start(name, SIZE_MAX);
    return bytes ? replace(aside, bytes->bytes) : "nothing to keep";
}

void PageStorage::remove(const std::string& name) { page_storage_remove(name.data(), uint32_t(name.size())); }
