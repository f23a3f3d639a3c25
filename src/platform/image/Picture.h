#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

enum class FilterMode { kPoint, kBilinear };
enum class WrapMode { kClamp, kRepeat };

// A picture in memory, 8-bit RGBA, x from the left and y from the top (as
// the picture is seen). The skin code reads and writes its pixels; the
// renderer draws it honouring the filter and wrap settings, and re-uploads it
// whenever version() changes.
class Picture {
 public:
  // Larger pictures are refused when decoding: downloads are outside input.
  static constexpr int kMaxSide = 4096;

  Picture() = default;
  Picture(int width, int height, Rgba fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // Row-major RGBA bytes, top row first.
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // Outside the picture: the wrap mode decides (repeat or the nearest edge).
  Rgba GetPixel(int x, int y) const;
  // Outside the picture: nothing happens.
  void SetPixel(int x, int y, Rgba colour);

  FilterMode filterMode() const { return filter_; }
  WrapMode wrapMode() const { return wrap_; }
  void SetFilterMode(FilterMode mode);
  void SetWrapMode(WrapMode mode);

  // The colour at texture coordinates (0, 0) top left to (1, 1) bottom
  // right, as the renderer samples it.
  Rgba Sample(float u, float v) const;

  // Differs after every change of pixels or settings, also between pictures.
  uint64_t version() const { return version_; }

  // Width and height from a PNG's header, without decoding; nullopt when the
  // bytes do not start like a PNG.
  struct Size {
    int width = 0, height = 0;
  };
  static std::optional<Size> PngSize(std::string_view bytes);
  // A picture up to maxWidth x maxHeight: a larger one is refused from its
  // header, before anything is decoded.
  static std::optional<Picture> DecodePng(std::string_view bytes, int maxWidth, int maxHeight,
                                          std::string* error = nullptr);
  static std::optional<Picture> DecodePng(std::string_view bytes, std::string* error = nullptr) {
    return DecodePng(bytes, kMaxSide, kMaxSide, error);
  }
  std::optional<std::string> EncodePng(std::string* error = nullptr) const;

 private:
  void Changed();

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  FilterMode filter_ = FilterMode::kBilinear;
  WrapMode wrap_ = WrapMode::kClamp;
  uint64_t version_ = 0;
};

}  // namespace engine
