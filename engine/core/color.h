#pragma once
// RGBA colour with components in 0..1, as sprites and text use them.
namespace eng {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color clear() { return {1, 1, 1, 0}; }
  static constexpr Color bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace eng
