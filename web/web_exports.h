#pragma once
// What the page calls in the module and what the module calls in the page (korvane.js's
// `machine`), and the bytes the page hands over to it.
#include <cstdint>
#include <string>

#define KORVANE_EXPORT(name) extern "C" __attribute__((export_name(#name)))
#define KORVANE_IMPORT(name) __attribute__((import_module("korvane"), import_name(#name)))

// The bytes the page wrote through korvane_input, for the export it calls next.
std::string& page_input();
// A text for the page to read through korvane_output (in the same buffer): its length.
uint32_t to_output(std::string text);
