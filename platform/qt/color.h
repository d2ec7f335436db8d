// Colours as the windows store them: a 24-bit value &HBBGGRR (red in the low byte), and the
// conversion to and from Qt's colours at the widget boundary.
#pragma once

#include <QColor>
#include <cstdint>

namespace qm {

class Color {
 public:
  constexpr Color() = default;
  // From the stored form &HBBGGRR; bits above the 24 colour bits are dropped.
  constexpr Color(std::uint32_t bbggrr) : value_(bbggrr & 0xFFFFFFu) {}  // NOLINT: as stored

  static constexpr Color FromRgb(int red, int green, int blue) {
    return Color(static_cast<std::uint32_t>(red & 0xFF) |
                 static_cast<std::uint32_t>(green & 0xFF) << 8 |
                 static_cast<std::uint32_t>(blue & 0xFF) << 16);
  }

  constexpr std::uint32_t Value() const { return value_; }
  constexpr int Red() const { return static_cast<int>(value_ & 0xFF); }
  constexpr int Green() const { return static_cast<int>(value_ >> 8 & 0xFF); }
  constexpr int Blue() const { return static_cast<int>(value_ >> 16 & 0xFF); }

  friend constexpr bool operator==(Color, Color) = default;

 private:
  std::uint32_t value_ = 0;
};

inline constexpr Color kBlack{0x000000};
inline constexpr Color kWhite{0xFFFFFF};

inline QColor ToQColor(Color color) {
  return QColor(color.Red(), color.Green(), color.Blue());
}

inline Color FromQColor(const QColor& color) {
  return Color::FromRgb(color.red(), color.green(), color.blue());
}

}  // namespace qm
