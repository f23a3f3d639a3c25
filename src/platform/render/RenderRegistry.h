/*
 * Keeps a scene's cameras and lights as plain pointers in two lists; it owns neither, so each must
 * be removed before it is destroyed.
 */
#pragma once

#include <vector>

#include "platform/core/Scene.h"

namespace engine {

class Camera;
class Light2D;

// The cameras and lights of a scene, in creation order.
class RenderRegistry : public SceneService {
 public:
  explicit RenderRegistry(Scene&) {}

  void Add(Camera* c) { cameras_.push_back(c); }
  void Add(Light2D* l) { lights_.push_back(l); }
  void Remove(Camera* c) { Erase(cameras_, c); }
  void Remove(Light2D* l) { Erase(lights_, l); }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Light2D*>& lights() const { return lights_; }

 private:
  // Closes the gap instead of swapping in the last item, which keeps the creation order. An item
  // not in the list changes nothing.
  template <class T>
  static void Erase(std::vector<T*>& list, T* item) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == item) {
        list.erase(list.begin() + long(i));
        return;
      }
  }
  std::vector<Camera*> cameras_;
  std::vector<Light2D*> lights_;
};

}  // namespace engine
