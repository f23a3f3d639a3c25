#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// An off-screen picture a camera draws into and an interface picture shows
// (the zoom view). Only its size is authored; the render device owns the pixels.
class RenderTexture {
 public:
  std::string name;
  int width = 256;
  int height = 256;

  // "other/ZoomView" -> <root>/other/ZoomView.json, {"width": 256, "height": 256}.
  static std::unique_ptr<RenderTexture> Load(std::string_view path, std::string& error);
};

}  // namespace engine
