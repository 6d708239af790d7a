#pragma once
// The import tests' fixture files (tests/import/), read whole.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace lotto49::importer {

inline std::string fixture(const std::string& name) {
  std::ifstream file(std::string(LOTTO49_IMPORT_FIXTURES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace lotto49::importer
