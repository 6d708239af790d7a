/*
 * Loads an archive into memory and recognises content that is no text. readArchiveFile opens the
 * source, checks its kind and size, then reads until the end; a failure puts a German message in
 * error and leaves bytes empty. binaryArchiveReason works on bytes already in memory and does no
 * reading of its own.
 */
#include "archive_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "edges/posix_file_system.h"

namespace lotto49::importer {
namespace {

// "Datei nicht vorhanden [No such file or directory]"
std::string cannotRead(const std::string& shown, int error) {
  return shown + " kann nicht gelesen werden: " + errnoDescription(error);
}

std::string tooLarge(const std::string& shown) {
  return shown + " ist größer als " + std::to_string(kMaxArchiveBytes >> 20) +
         " MB; so groß ist kein Ziehungsarchiv";
}

// Closes the descriptor on each return path of readArchiveFile, except for standard input, which
// belongs to the process. Copying is disabled because two copies would close the same descriptor
// twice.
class Descriptor {
 public:
  explicit Descriptor(int fd, bool owned) : fd_(fd), owned_(owned) {}
  ~Descriptor() {
    if (owned_ && fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
  bool owned_;
};

}  // namespace

ArchiveFile readArchiveFile(const std::string& path) {
  ArchiveFile file;
  const bool standardInput = path == "-";
  // The caller makes every message printable.
  const std::string shown = standardInput ? "die Standardeingabe" : path;
  // Without O_NONBLOCK, opening a FIFO that has no writer would hang before its kind could be
  // checked.
  Descriptor fd(
      standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC),
      !standardInput);
  if (fd.get() < 0) {
    file.error = cannotRead(shown, errno);
    return file;
  }
  struct stat info {};
  // Asking the open descriptor instead of the path ensures that the file checked is the file read.
  if (::fstat(fd.get(), &info) != 0) {
    file.error = cannotRead(shown, errno);
    return file;
  }
  // Standard input may be a pipe or a terminal; a named file must be a file.
  if (S_ISDIR(info.st_mode) || (!standardInput && !S_ISREG(info.st_mode))) {
    file.error = shown + " ist " + fileKindText(info.st_mode) + ", keine Archivdatei";
    return file;
  }
  if (S_ISREG(info.st_mode)) {
    // Exactly 32 MiB is still accepted, here and in the loop below.
    if (static_cast<unsigned long long>(info.st_size) > kMaxArchiveBytes) {
      file.error = tooLarge(shown);
      return file;
    }
    // The size is just a hint for the allocation; the loop does its own counting.
    file.bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Standard input left non-blocking by whoever started us.
      pollfd wait{fd.get(), POLLIN, 0};
      ::poll(&wait, 1, -1);
      // The result of poll is not needed, since the next read reports data, end or error itself.
      continue;
    }
    if (got < 0) {
      file.error = cannotRead(shown, errno);
      // Drops what was read so far, so that a partial archive never comes with an error.
      file.bytes.clear();
      return file;
    }
    if (got == 0) break;
    // A file may grow while it is read, and a pipe has no size at all.
    if (file.bytes.size() + static_cast<std::size_t>(got) > kMaxArchiveBytes) {
      file.error = tooLarge(shown);
      file.bytes.clear();
      return file;
    }
    file.bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return file;
}

std::string binaryArchiveReason(std::string_view bytes) {
  struct Signature {
    std::string_view start;
    const char* what;
  };
  // The length of each start is taken up to its first NUL, so a signature containing a NUL byte
  // would be cut short here.
  static constexpr Signature kSignatures[] = {
      {"\xFF\xFE", "ist in UTF-16 gespeichert; bitte als UTF-8 speichern"},
      {"\xFE\xFF", "ist in UTF-16 gespeichert; bitte als UTF-8 speichern"},
      {"PK\x03\x04",
       "ist ein ZIP-Archiv oder eine Excel-Datei (.xlsx); bitte entpacken oder "
       "als CSV speichern"},
      {"\xD0\xCF\x11\xE0", "ist eine Excel-Datei (.xls); bitte als CSV speichern"},
      {"%PDF", "ist ein PDF-Dokument; bitte die Ziehungen als CSV oder JSON herunterladen"},
      {"\x1F\x8B", "ist mit gzip gepackt; bitte erst entpacken"},
  };
  for (const Signature& signature : kSignatures) {
    // substr shortens itself to the input, so text shorter than a signature simply does not match.
    if (bytes.substr(0, signature.start.size()) == signature.start) return signature.what;
  }
  // Checked after the signatures, because UTF-16 text and packed files usually contain NUL bytes
  // too and would lose their more helpful message.
  if (bytes.find('\0') != std::string_view::npos) {
    return "enthält Nullbytes und ist keine Textdatei; erwartet wird ein Archiv als CSV oder JSON";
  }
  return {};
}

}  // namespace lotto49::importer
