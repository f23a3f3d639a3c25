#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace engine {

class Renderer;

// A uniform grid over the world of every renderer in a scene, so the cost of
// drawing a frame grows with what the camera sees, not with the world.
class RendererIndex : public SceneService {
 public:
  static constexpr float kCellSize = 8;
  // Renderers covering more cells than this are kept in one list of their own.
  static constexpr int kMaxCells = 16;

  explicit RendererIndex(Scene&) {}

  void Insert(Renderer* r);
  void Remove(Renderer* r);
  void Update(Renderer* r);
  // Every renderer whose bounds overlap the area, each once, in no set order;
  // active or not.
  void Query(const Rect& area, std::vector<Renderer*>& out);
  size_t size() const { return count_; }

 private:
  static uint64_t Key(int x, int y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }
  static void CellsOf(const Rect& r, int& x0, int& y0, int& x1, int& y1);
  void File(Renderer* r);
  void Unfile(Renderer* r);

  std::unordered_map<uint64_t, std::vector<Renderer*>> cells_;
  std::vector<Renderer*> large_;
  uint64_t stamp_ = 0;
  size_t count_ = 0;
};

}  // namespace engine
