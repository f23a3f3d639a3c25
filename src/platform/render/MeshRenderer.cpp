/*
 * Checks a mesh, measures it in the world and draws it as coloured, optionally textured triangles.
 * The check runs when the mesh is replaced, when MeshChanged is called and on Awake; its result is
 * stored, and Draw relies on it instead of testing indices every frame. An edit through
 * mutableMesh therefore has to be followed by MeshChanged.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderView.h"
#include "platform/render/Sprite.h"

namespace engine {

void MeshRenderer::SetMesh(Mesh mesh) {
  mesh_ = std::move(mesh);
  MeshChanged();
}

void MeshRenderer::MeshChanged() {
  valid_ = Check();
  // Without an entity there is no place in the world to work out yet.
  if (entity()) ShapeChanged();
}

bool MeshRenderer::Check() {
  const int n = int(mesh_.vertices.size());
  if (mesh_.triangles.size() % 3 != 0 || std::any_of(mesh_.triangles.begin(), mesh_.triangles.end(),
                                                     [n](int i) { return i < 0 || i >= n; })) {
    Log::Error("mesh of ", entity() ? entity()->name() : std::string("?"),
               ": triangles must be whole and name its ", n, " vertices; not drawn");
    return false;
  }
  return true;
}

void MeshRenderer::Fields(FieldVisitor& v) {
  v("mesh", mesh_);
  v("texture", texture);
  v("color", color);
  v("sortingOrder", sortingOrder);
  v("material", material);
}

void MeshRenderer::Awake() {
  // Fields can fill the mesh without a check, so it is checked here before the base class takes
  // over.
  valid_ = Check();
  Renderer::Awake();
}

Rect MeshRenderer::ComputeBounds() const {
  if (mesh_.vertices.empty() || !entity()) return Rect{position_.x, position_.y, 0, 0};
  // Starts inside out, so the first vertex sets all four sides.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& v : mesh_.vertices) {
    const Vector3 w = entity()->TransformPoint(v);
    x0 = std::min(x0, w.x);
    y0 = std::min(y0, w.y);
    x1 = std::max(x1, w.x);
    y1 = std::max(y1, w.y);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

void MeshRenderer::Draw(const RenderView& view) {
  if (!valid_ || mesh_.triangles.empty()) return;
  // The material's picture wins over the renderer's own.
  const Sprite* picture = material && material->mainTexture() ? material->mainTexture() : texture;
  const Texture* tex = picture ? view.device->GetTexture(*picture) : nullptr;
  // With no picture at all the mesh is drawn in plain colours, but a picture without a texture
  // draws nothing.
  if (picture && !tex) return;
  // Kept between calls to save allocations and shared by all mesh renderers, so two Draw calls
  // must not overlap.
  static std::vector<MeshVertex> vertices;
  vertices.resize(mesh_.vertices.size());
  for (size_t i = 0; i < mesh_.vertices.size(); ++i) {
    const Vector3 w = entity()->TransformPoint(mesh_.vertices[i]);
    const Vector2 s = view.ToScreen(w.xy());
    Color c = color;
    if (i < mesh_.colors.size()) {
      const Color& vc = mesh_.colors[i];
      c = Color{c.r * vc.r, c.g * vc.g, c.b * vc.b, c.a * vc.a};
    }
    // Tint goes through the vertex colours: geometry ignores a texture's own tint.
    c = view.Shade(c, material, w.xy());
    MeshVertex& out = vertices[i];
    // On whole pixels, as sprites' edges are: meshes that share an edge meet without a seam.
    out.position = Vector2{std::round(s.x), std::round(s.y)};
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128.
    out.color = Rgba{uint8_t(c.r * 255 + 0.5f), uint8_t(c.g * 255 + 0.5f),
                     uint8_t(c.b * 255 + 0.5f), uint8_t(c.a * 255 + 0.5f)};
    Vector2 uv = i < mesh_.uv.size() ? mesh_.uv[i] : Vector2{};
    if (tex && picture->width > 0 && picture->height > 0) {
      const Rect& r = picture->rect;
      // Maps uv into the sprite's part of the picture, turning y over. For a rect at x 16, 16
      // wide, in a picture 64 wide, u = 0.5 gives (16 + 8) / 64 = 0.375.
      out.uv = Vector2{(r.x + uv.x * r.width) / float(picture->width),
                       (r.y + (1 - uv.y) * r.height) / float(picture->height)};
    } else {
      out.uv = Vector2{0, 0};
    }
  }
  view.device->DrawMesh(tex, vertices, mesh_.triangles);
}

}  // namespace engine
