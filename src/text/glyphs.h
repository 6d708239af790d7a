#pragma once
// The box-drawing characters of code page 437 that the screens, the reports
// and the printouts draw their frames and rules with.
namespace lotto49 {

namespace glyph {
inline constexpr char kDoubleHorizontal = static_cast<char>(205);  // ═
inline constexpr char kDoubleVertical = static_cast<char>(186);    // ║
inline constexpr char kTopLeft = static_cast<char>(201);           // ╔
inline constexpr char kTopRight = static_cast<char>(187);          // ╗
inline constexpr char kBottomLeft = static_cast<char>(200);        // ╚
inline constexpr char kBottomRight = static_cast<char>(188);       // ╝
inline constexpr char kTeeLeft = static_cast<char>(204);           // ╠
inline constexpr char kTeeRight = static_cast<char>(185);          // ╣
inline constexpr char kSingleTeeLeft = static_cast<char>(199);     // ╟
inline constexpr char kSingleHorizontal = static_cast<char>(196);  // ─
inline constexpr char kSingleTeeRight = static_cast<char>(182);    // ╢
inline constexpr char kSingleVertical = static_cast<char>(179);    // │
}  // namespace glyph

}  // namespace lotto49
