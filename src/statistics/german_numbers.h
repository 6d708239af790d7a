#pragma once
// Numbers as the statistics show and print them, in the German way: a point
// between groups of three digits, a decimal comma.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lotto49 {

// 13983816 -> "13.983.816".
std::string groupedInt(std::int64_t value);
// 151.08 with 1 decimal -> "151,1"; large values grouped: "1.321,4".
std::string decimal(double value, int decimals);
// A z-score with its sign: "+1,9", "-0,6", " 0,0".
std::string signedDecimal(double value, int decimals);
// `part` of `whole` in percent with two decimals: "2,89 %"; a share that
// rounds to 0 or 100 without being it: "< 0,01 %", "> 99,99 %".
std::string percentOf(std::int64_t part, std::int64_t whole);
// A count with its noun in the number the count takes:
// counted(1, "ZAHL", "ZAHLEN") -> "1 ZAHL", counted(1000, ...) -> "1.000 ZAHLEN".
std::string counted(std::int64_t count, std::string_view one, std::string_view many);
// Right-aligned in `width` characters (longer texts stay whole).
std::string rightAligned(const std::string& text, std::size_t width);

}  // namespace lotto49
