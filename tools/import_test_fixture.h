#pragma once
// The import tests' fixture files (tests/import/), read whole, and the check
// of the draws an archive reader found.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "archive.h"
#include "archive_date.h"

namespace lotto49::importer {

inline std::string fixture(const std::string& name) {
  std::ifstream file(std::string(LOTTO49_IMPORT_FIXTURES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The draws of `contents` against the tests' expected draws: date DD.MM.YYYY,
// six numbers, the supplementary column, the Superzahl column and, when the
// expected draw names it, the line.
template <class Expected>
void expectDraws(const ArchiveContents& contents, const std::vector<Expected>& expected,
                 const std::string& label) {
  ASSERT_TRUE(contents.problems.empty())
      << label << ": line " << contents.problems.front().line << " " << contents.problems.front().text;
  ASSERT_EQ(contents.draws.size(), expected.size()) << label;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ArchiveDraw& draw = contents.draws[i];
    EXPECT_EQ(germanDate(draw.date), expected[i].date) << label << " #" << i;
    EXPECT_EQ(draw.numbers, expected[i].numbers) << label << " #" << i;
    EXPECT_EQ(draw.supplementary, expected[i].supplementary) << label << " #" << i;
    EXPECT_EQ(draw.superzahl, expected[i].superzahl) << label << " #" << i;
    if constexpr (requires { expected[i].line; }) {
      EXPECT_EQ(draw.line, expected[i].line) << label << " #" << i;
    }
  }
}

}  // namespace lotto49::importer
