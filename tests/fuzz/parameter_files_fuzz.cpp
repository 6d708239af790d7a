// The parameter and tag file readers on arbitrary bytes. Whatever a decoder
// accepts must survive a write and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/io_error.h"
#include "formats/program_parameters.h"

using namespace lotto49;

namespace {

// A finished decode gives true and a malformed-file error gives false. An IoError of another kind
// traps, and an exception of another type is not caught here, so it ends the run as a failure.
template <class Decode>
bool accepts(Decode decode) {
  try {
    decode();
    return true;
  } catch (const IoError& error) {
    if (error.kind != FailureKind::malformed) __builtin_trap();
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ProgramParameters p;
  if (accepts([&] { decodeReductionParameters(bytes, p); })) {
    ProgramParameters q;
    // This second decode runs outside accepts, so an error thrown while reading back the encoder's
    // own output stays uncaught and fails the run.
    decodeReductionParameters(encodeReductionParameters(p), q);
    if (q.reductionError != p.reductionError || q.reductionRange != p.reductionRange) __builtin_trap();
  }
  // A decode that throws may leave p partly filled. Without the reset, such values could reach the
  // next encode and comparison.
  p = {};
  if (accepts([&] { decodeCombinedParameters(bytes, p); })) {
    ProgramParameters q;
    decodeCombinedParameters(encodeCombinedParameters(p), q);
    if (!(q == p)) __builtin_trap();
  }
  p = {};
  ReducedSet reduced;
  if (accepts([&] { decodeGenerationParameters(bytes, p, reduced); })) {
    ProgramParameters q;
    ReducedSet again;
    decodeGenerationParameters(encodeGenerationParameters(p, reduced), q, again);
    if (again != reduced) __builtin_trap();
  }
  ResultTags tags;
  (void)accepts([&] { decodeTags(bytes, tags); });
  return 0;
}
