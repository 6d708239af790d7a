#pragma once
// Reading the archive the user names, and refusing what is no archive
// before any of its bytes reaches the screen.
#include <cstddef>
#include <string>
#include <string_view>

namespace lotto49::importer {

// The largest archive read. Every draw since 1955 in the most verbose JSON
// takes a few megabytes; anything far above that is no draw archive.
inline constexpr std::size_t kMaxArchiveBytes = std::size_t{32} << 20;  // 32 MiB

struct ArchiveFile {
  std::string bytes;
  // Why it cannot be read, in German, naming the path (as it is: the caller
  // makes it printable); empty when read.
  std::string error;
};

// The whole file, or standard input for "-". Only a regular file is read
// (standard input may also be a pipe or a terminal); a FIFO, a device or a
// directory is refused without blocking, since the file is opened
// non-blocking and looked at before it is read. More than kMaxArchiveBytes
// are refused.
ArchiveFile readArchiveFile(const std::string& path);

// Why `bytes` is no text archive, in German, or empty: a NUL byte, a UTF-16
// byte order mark, or the signature of a packed, office or PDF file.
std::string binaryArchiveReason(std::string_view bytes);

}  // namespace lotto49::importer
