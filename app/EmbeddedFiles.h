// The files under assets/, assembled into the program (see CMakeLists.txt).
#pragma once

#include <span>

struct EmbeddedFile {
    const char* name;  // path below assets/, e.g. "Images/NewTitle.jpg"
    const unsigned char* begin;
    const unsigned char* end;
};

std::span<const EmbeddedFile> embeddedFiles();
