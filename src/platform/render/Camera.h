#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class RenderTexture;

// An orthographic view of the world. Screen points are pixels with y growing
// downwards (as SDL reports them) and z the distance in front of the camera;
// viewport points run 0..1 from the bottom-left corner.
class Camera : public Component {
 public:
  float orthographicSize = 5;                     // half the view's height in world units
  float depth = 0;                                // cameras draw in rising depth order
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};  // alpha 0: the view is not cleared
  const RenderTexture* targetTexture = nullptr;   // draw here instead of the screen

  // The first enabled camera tagged "MainCamera" of the active scene.
  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const { return float(pixelWidth()) / float(pixelHeight()); }
  // The world rectangle this camera shows.
  Rect ViewRect() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  float size() const { return orthographicSize > 1e-4f ? orthographicSize : 1e-4f; }
};

}  // namespace engine
