#pragma once
// The most bytes any reader takes from each file. Every format has a natural
// size (a history of 9999 lines is about 230 KB, a combination file of 15000
// rows about 300 KB); a file far beyond it is no file of that format, and is
// refused before it can fill the memory.
#include <cstddef>
#include <string>

namespace lotto49 {

std::size_t readLimit(const std::string& fileName);

// The German detail of a refused size ("größer als 1024 KB").
std::string readLimitDetail(std::size_t limit);

}  // namespace lotto49
