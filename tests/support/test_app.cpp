/*
 * Gives the tests their screen text, a prepared history in the fake file system, and the real draw
 * files from disk. Real files are looked up through one directory function, so a machine without
 * that directory yields nullopt rather than an error.
 */
#include "support/test_app.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "text/cp437.h"

namespace lotto49::testing {

std::string screenText(const Console& console, int r, int c, int length) {
  std::string bytes =
      console.screen().rowText(r).substr(static_cast<std::size_t>(c - 1), static_cast<std::size_t>(length));
  // Converts only after cutting: c and length count screen cells, one byte each in CP437, while
  // UTF-8 may need several bytes for one character.
  return toUtf8(bytes);
}

void putHistoryWithBackups(FakeFileSystem& fs, const std::string& history, const std::string& date) {
  fs.put("fsa49.dat", history);
  fs.put("fsa49.bak", history);
  fs.put("datum.dat", date);
  fs.put("datum.bak", date);
}

std::string sharedDataDir() {
  const char* env = std::getenv("LOTTO49_SHARED_DATA");
  std::string dir = env ? env : "../shared/data";
  if (std::filesystem::is_directory(dir)) return dir;
  return {};
}

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::optional<std::string> readSharedData(const std::string& name) {
  std::string dir = sharedDataDir();
  if (dir.empty()) return std::nullopt;
  std::ifstream in(dir + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace lotto49::testing
