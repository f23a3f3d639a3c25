#pragma once

#include <string>

namespace engine {

class RenderDevice;
struct Texture;

// Rendered strings, one texture per text, size, wrap width and alignment, kept
// while they are drawn. The font is the asset Fonts/DejaVuSans.ttf; without it
// text is one log line naming the file and draws nothing.
class TextCache {
 public:
  // Line alignment of wrapped text.
  enum Align { kLeft = 0, kCenter = 1, kRight = 2 };

  static const Texture* Get(RenderDevice& device, const std::string& text, int pixelSize,
                            int wrapWidth, Align align);
  // Frees textures not drawn for a while; once per frame.
  static void EndFrame();
  // Frees every texture; call before the render device goes.
  static void Clear();
  static size_t size();
  static std::string FontFile();
  // Another font file; empty: the game's own. Forgets fonts and textures.
  static void SetFontFile(std::string file);
};

}  // namespace engine
