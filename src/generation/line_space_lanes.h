#pragma once
// The AVX-512 pieces that the walks over all lines share (the count without
// filters and the filtered count). Everything here is inline, compiled
// into each walk's copy for that processor.
#if defined(__x86_64__)
#include <immintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "generation/line_space_levels.h"

#define LOTTO49_AVX512 "popcnt,avx2,avx512f,avx512vl,avx512bw,avx512dq,avx512vpopcntdq"

// GCC's own headers leave the value of an unused lane undefined on purpose
// (_mm512_undefined_epi32), which its flow analysis then reports.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace lotto49::line_walk {

// Whether the processor has the instructions of LOTTO49_AVX512.
inline bool hasLanes() {
  static const bool lanes = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                            __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq") &&
                            __builtin_cpu_supports("avx512vpopcntdq");
  return lanes;
}

// The words p[i .. i + 7] in the lanes of `m`, zero in the others.
[[gnu::always_inline, gnu::target(LOTTO49_AVX512)]] inline __m512i lanesAt(__mmask8 m, const std::uint64_t* p,
                                                                           std::size_t i) {
  return _mm512_maskz_loadu_epi64(m, p + i);
}

// The numbers below x: bit(x) - 2, the smallest number x1 = 1 .. x - 1.
inline constexpr std::array<std::uint64_t, 64> kBelow = [] {
  std::array<std::uint64_t, 64> below{};
  for (int x = 1; x < 64; ++x) below[static_cast<std::size_t>(x)] = bit(x) - 2;
  return below;
}();

// All ones in the lanes where x2..x6 hold a rejecting combination of the
// size themselves (every x1 is rejected): `whole` has bit x2 set for these,
// and `up` is 63 - x2 in each lane, which lifts that bit to the sign.
[[gnu::always_inline, gnu::target(LOTTO49_AVX512)]] inline __m512i wholeLanes(__m512i whole, __m512i up) {
  return _mm512_srai_epi64(_mm512_sllv_epi64(whole, up), 63);
}

}  // namespace lotto49::line_walk

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif
