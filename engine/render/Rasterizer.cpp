/*
 * Draws the current engine's scenes into a RenderTexture in software, pixel by pixel. Draw builds
 * a Frame for the one call, clears the target, gathers the visible components, then draws meshes,
 * projectors, trails and particles in that order. Mesh triangles pass from world to camera space,
 * are clipped at the near plane and filled. Pixels of meshes, trails and particles all end in
 * Plot, which does the depth test, fog and blending. Projectors instead read back depth and
 * colour, so the meshes must be there first.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldMatrix.h"

namespace engine {

namespace {

// Borrowed pointers for a single draw; the scenes must keep these components alive until it ends.
struct SceneContents {
  std::vector<Renderer*> renderers;
  std::vector<ParticleSystem*> particles;
  std::vector<const Light*> lights;
  std::vector<const Projector*> projectors;
};

// The range check comes first because shifting a 32-bit value by 32 or more is undefined. Mask 5
// (binary 101) accepts layers 0 and 2.
bool OnMask(int mask, int layer) { return layer >= 0 && layer < 32 && (uint32_t(mask) >> uint32_t(layer)) & 1u; }

void Collect(SceneObject* o, int mask, SceneContents& out) {
  // Returning here also leaves out all children, whereas an object that is merely off the mask
  // still has its children visited.
  if (!o->activeInHierarchy()) return;
  const bool drawn = OnMask(mask, o->layer());
  for (auto& c : o->components()) {
    if (auto* l = dynamic_cast<const Light*>(c.get())) {
      if (l->enabled()) out.lights.push_back(l);
    } else if (auto* p = dynamic_cast<const Projector*>(c.get())) {
      if (p->enabled()) out.projectors.push_back(p);
    } else if (!drawn) {
      // Lights and projectors are taken above this test, so they act whatever layer their object
      // is on.
      continue;
    } else if (dynamic_cast<ParticleSystemRenderer*>(c.get())) {
      // Particles are drawn through their ParticleSystem, so this renderer must not reach the mesh
      // list in the next branch.
      continue;
    } else if (auto* r = dynamic_cast<Renderer*>(c.get())) {
      if (r->enabled()) out.renderers.push_back(r);
    } else if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) {
      const auto* shown = o->GetComponent<ParticleSystemRenderer>();
      // A system without a ParticleSystemRenderer is drawn too; only a disabled one hides it.
      if (!shown || shown->enabled()) out.particles.push_back(ps);
    }
  }
  for (auto& child : o->children()) Collect(child.get(), mask, out);
}

// The active scene is included even while it does not report itself as loaded.
SceneContents Gather(int mask) {
  SceneContents out;
  Engine& e = Engine::Current();
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    if (Scene* scene = SceneManager::GetSceneAt(i); scene->isLoaded() || scene == e.activeScene())
      for (SceneObject* root : scene->GetRootGameObjects()) Collect(root, mask, out);
  if (e.dontDestroyScene)
    for (SceneObject* root : e.dontDestroyScene->GetRootGameObjects()) Collect(root, mask, out);
  return out;
}

// The grid dissolve of shading materials (those with "_ExitCurve"): the screen is cut into square
// cells, "_GridTex"'s scale of them across its width, each with its own threshold; a cell drops out
// once "_ExitCurve" passes its threshold. What remains blends to "_ToColor" by "_ColorBlend" and
// takes the opacity "_Alpha".
struct GridDissolve {
  bool on = false;
  float exit = 0.0f, blend = 0.0f, alpha = 1.0f;
  glm::vec4 to{1.0f};
  float cellsAcross = 1.0f;

  static GridDissolve Of(const Material* mat) {
    GridDissolve d;
    if (!mat || !mat->HasProperty("_ExitCurve")) return d;
    d.on = true;
    d.exit = mat->GetFloat("_ExitCurve");
    if (mat->HasProperty("_ColorBlend")) d.blend = std::clamp(mat->GetFloat("_ColorBlend"), 0.0f, 1.0f);
    if (mat->HasProperty("_Alpha")) d.alpha = std::clamp(mat->GetFloat("_Alpha"), 0.0f, 1.0f);
    if (mat->HasProperty("_ToColor")) d.to = mat->GetColor("_ToColor");
    const float across = mat->GetTextureScale("_GridTex").x;
    // A scale that is not a positive number draws one cell.
    d.cellsAcross = across >= 1.0f && std::isfinite(across) ? std::min(across, 4096.0f) : 1.0f;
    return d;
  }

  // Whether the pixel's cell is still shown.
  bool Shows(float px, float py, int width) const {
    // One size serves both axes, which keeps cells square. A width of 800 with 40 cells gives 20
    // pixels each, so px 50.5 falls in column 2.
    const float cell = float(width) / cellsAcross;
    const auto cx = static_cast<uint32_t>(int32_t(std::floor(px / cell)));
    const auto cy = static_cast<uint32_t>(int32_t(std::floor(py / cell)));
    // Hashes column and row, so a cell keeps the same threshold from frame to frame without a
    // stored table.
    uint32_t h = cx * 0x8da6b343u ^ cy * 0xd8163841u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    // The low 16 bits give a threshold in [0, 1): an exit of 0 shows every cell, an exit of 1
    // shows none.
    return float(h & 0xffffu) / 65536.0f >= exit;
  }

  glm::vec4 Apply(glm::vec4 c) const {
    return glm::vec4(glm::mix(glm::vec3(c), glm::vec3(to), blend), c.a * alpha);
  }
};

// A vertex in camera space (x right, y up, z forward) with its texture coordinate.
struct ViewVertex {
  glm::vec3 p;
  glm::vec2 uv;
};

class Frame {
 public:
  Frame(const Camera& camera, RenderTexture& target)
      : camera_(camera),
        target_(target),
        w_(target.width()),
        h_(target.height()),
        tanHalf_(std::tan(glm::radians(camera.fieldOfView) * 0.5f)),
        aspect_(camera.aspect()),
        camRot_(camera.transform()->rotation()),
        camPos_(camera.transform()->position()),
        layers_(size_t(w_) * size_t(h_), -1) {}

  void Clear() {
    switch (camera_.clearFlags) {
      // No sky is drawn; both modes fill with the background colour.
      case CameraClearFlags::Skybox:
      case CameraClearFlags::SolidColor:
        target_.ClearColor(camera_.backgroundColor);
        target_.ClearDepth();
        break;
      case CameraClearFlags::Depth:
        target_.ClearDepth();
        break;
      case CameraClearFlags::Nothing:
        break;
    }
  }

  // The conjugate undoes the rotation only while the quaternion has unit length.
  glm::vec3 ToView(glm::vec3 world) const { return glm::conjugate(camRot_) * (world - camPos_); }

  // Screen position of a camera-space point (z > 0).
  glm::vec2 Project(glm::vec3 v) const {
    glm::vec2 ndc;
    if (camera_.orthographic) {
      ndc = glm::vec2(v.x / (camera_.orthographicSize * aspect_), v.y / camera_.orthographicSize);
    } else {
      // With a 90 degree view (tanHalf_ 1), aspect 2 and a 200 x 100 target, the point (2, 0, 2)
      // gives ndc.x = 2 / (2 * 1 * 2) = 0.5 and so lands at pixel (150, 50).
      ndc = glm::vec2(v.x / (v.z * tanHalf_ * aspect_), v.y / (v.z * tanHalf_));
    }
    return glm::vec2((ndc.x + 1.0f) * 0.5f * float(w_), (ndc.y + 1.0f) * 0.5f * float(h_));
  }

  // Pixels per world unit at a depth.
  float PixelsPerUnit(float z) const {
    if (camera_.orthographic) return float(h_) / (2.0f * camera_.orthographicSize);
    // With a 90 degree view and height 200, one unit at depth 10 covers 200 / (2 * 10 * 1) = 10
    // pixels. The floor on z avoids a division by zero.
    return float(h_) / (2.0f * std::max(z, 1e-4f) * tanHalf_);
  }

  // Lights and fills each triangle with the first material only. Indices are used as they are, so
  // the mesh must already meet what Mesh::Validate checks.
  void DrawRenderer(Renderer& r, const std::vector<const Light*>& lights) {
    const Mesh* mesh = r.drawnMesh();
    if (!mesh || mesh->triangles.empty()) return;
    std::vector<Material*> mats = r.drawnMaterials();
    const Material* mat = mats.empty() ? nullptr : mats[0];
    const glm::mat4 m = WorldMatrix(*r.transform());
    std::vector<glm::vec3> world(mesh->vertices.size());
    // Vertices are transformed once up front, since triangles may share them.
    for (size_t i = 0; i < world.size(); ++i) world[i] = glm::vec3(m * glm::vec4(mesh->vertices[i], 1.0f));
    const int layer = r.sceneObject()->layer();
    for (size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
      std::array<uint32_t, 3> idx{mesh->triangles[t], mesh->triangles[t + 1], mesh->triangles[t + 2]};
      const glm::vec3 a = world[idx[0]], b = world[idx[1]], c = world[idx[2]];
      glm::vec3 n = glm::cross(b - a, c - a);
      const float len = glm::length(n);
      // Skips triangles without area, which have no normal; written negated so that a NaN length
      // is skipped too.
      if (!(len > 0.0f)) continue;
      n /= len;
      const glm::vec3 centre = (a + b + c) / 3.0f;
      const glm::vec3 toEye = camera_.orthographic ? -camera_.transform()->forward() : camPos_ - centre;
      // The normal is turned towards the viewer, so both sides of a triangle are drawn and lit.
      if (glm::dot(n, toEye) < 0.0f) n = -n;
      // One light value serves the whole triangle, taken at its centre from the face normal; the
      // mesh's own normals play no part.
      const glm::vec4 light = Lighting(n, centre, lights);
      std::array<ViewVertex, 3> tri;
      for (int k = 0; k < 3; ++k) {
        tri[size_t(k)].p = ToView(world[idx[size_t(k)]]);
        tri[size_t(k)].uv = mesh->uv.empty() ? glm::vec2(0.0f) : mesh->uv[idx[size_t(k)]];
      }
      ClipAndFill(tri, mat, light, layer);
    }
  }

  // A debug line over the picture: not depth tested, so that a gizmo inside a wall still shows.
  void DebugSegment(glm::vec3 a, glm::vec3 b, glm::vec4 c) {
    // Points at or behind the camera cannot be projected, so the segment is first cut at the near
    // plane. With near 0.5, a.z = -1 and b.z = 2, a moves 1.5 / 3 = half way towards b.
    const float near = std::max(camera_.nearClipPlane, 1e-3f);
    if (a.z < near && b.z < near) return;
    if (a.z < near) a = a + (b - a) * ((near - a.z) / (b.z - a.z));
    if (b.z < near) b = b + (a - b) * ((near - b.z) / (a.z - b.z));
    const glm::vec2 sa = Project(a), sb = Project(b);
    if (!std::isfinite(sa.x) || !std::isfinite(sa.y) || !std::isfinite(sb.x) || !std::isfinite(sb.y)) return;
    // Off-screen lengths are cut so a line through the camera plane cannot take forever.
    const float steps = std::clamp(std::ceil(std::max(std::abs(sb.x - sa.x), std::abs(sb.y - sa.y))), 1.0f, 16384.0f);
    const float a01 = std::clamp(c.a, 0.0f, 1.0f);
    // Samples closer than a pixel can meet in one; blending it twice would darken the line there.
    int lastX = -1, lastY = -1;
    for (int s = 0; s <= int(steps); ++s) {
      const glm::vec2 p = sa + (sb - sa) * (float(s) / steps);
      const int x = int(std::floor(p.x)), y = int(std::floor(p.y));
      if (x < 0 || y < 0 || x >= w_ || y >= h_ || (x == lastX && y == lastY)) continue;
      lastX = x;
      lastY = y;
      const glm::vec4 under = target_.GetPixel(x, y);
      target_.SetPixel(x, y, glm::vec4(glm::mix(glm::vec3(under), glm::vec3(c), a01), std::max(under.a, a01)));
    }
  }

  void DebugShapes() {
    for (const DebugLine& l : DebugLines::lines()) DebugSegment(ToView(l.from), ToView(l.to), l.color);
    for (const DebugCube& cube : DebugLines::cubes()) {
      const glm::vec3 h = cube.size * 0.5f;
      std::array<glm::vec3, 8> v;
      // Bits 0, 1 and 2 of the index choose the side in x, y and z: corner 5 is +x, -y, +z.
      for (int i = 0; i < 8; ++i)
        v[size_t(i)] = ToView(cube.center + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
      // The twelve edges: corners that differ in one axis bit.
      for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
          if (!(i & bit)) DebugSegment(v[size_t(i)], v[size_t(i | bit)], cube.color);
    }
  }

  void DrawParticles(const ParticleSystem& ps) {
    for (const ParticleSystem::Particle& p : ps.particles()) Disc(ToView(p.position), p.size * 0.5f, p.color);
  }

  void DrawTrail(const TrailRenderer& trail) {
    const auto& points = trail.points();
    for (size_t i = 0; i < points.size(); ++i) {
      const glm::vec3 v = ToView(points[i].position);
      const glm::vec4 color = trail.ColorAt(points[i]);
      const float width = trail.WidthAt(points[i]);
      // The last point has no segment after it, so it gets a single disc that closes the trail.
      if (i + 1 == points.size()) {
        Disc(v, width * 0.5f, color);
        continue;
      }
      const glm::vec3 next = ToView(points[i + 1].position);
      const glm::vec4 nextColor = trail.ColorAt(points[i + 1]);
      const float nextWidth = trail.WidthAt(points[i + 1]);
      // A segment gets about one disc per pixel of its screen length. If either end is not beyond
      // the near plane, its length cannot be projected and one disc at the start has to do.
      float steps = 1.0f;
      if (v.z > camera_.nearClipPlane && next.z > camera_.nearClipPlane)
        steps = std::clamp(glm::length(Project(next) - Project(v)), 1.0f, 4096.0f);
      if (!std::isfinite(steps)) steps = 1.0f;
      // Stops short of the next point, whose own turn draws the disc there; drawing it twice would
      // blend it twice.
      for (int s = 0; s < int(steps); ++s) {
        const float k = float(s) / steps;
        Disc(v + (next - v) * k, (width + (nextWidth - width) * k) * 0.5f, color + (nextColor - color) * k);
      }
    }
  }

  void DrawProjector(const Projector& pr) {
    const Material* mat = pr.material.get();
    if (!mat) return;
    const glm::vec4 tint = mat->color();
    const Transform* t = pr.transform();
    const glm::quat inv = glm::conjugate(t->rotation());
    const float tanHalf = std::tan(glm::radians(pr.fieldOfView) * 0.5f);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const float z = target_.GetDepth(x, y);
        const int layer = layers_[Index(x, y)];
        // Pixels without a finite depth have no surface to project on. Layer -1 means this frame
        // drew no mesh there, so ignoreLayers cannot apply.
        if (!std::isfinite(z) || (layer >= 0 && OnMask(pr.ignoreLayers, layer))) continue;
        const glm::vec3 world = camera_.ScreenToWorldPoint(glm::vec3(float(x) + 0.5f, float(y) + 0.5f, z));
        // From here the point is in the projector's own space, with z along its forward axis.
        const glm::vec3 l = inv * (world - t->position());
        if (l.z < pr.nearClipPlane || l.z > pr.farClipPlane) continue;
        // A perspective frustum widens with depth: at 90 degrees and depth 4 the half height is 4.
        const float halfH = pr.orthographic ? pr.orthographicSize : l.z * tanHalf;
        if (std::fabs(l.y) > halfH || std::fabs(l.x) > halfH * pr.aspectRatio) continue;
        const glm::vec4 c = target_.GetPixel(x, y);
        // Tint alpha sets the strength: black at alpha 0.5 halves the colour, and alpha 0 leaves
        // it as it was. Depth is untouched, so overlapping projectors multiply.
        const glm::vec3 shaded = glm::vec3(c) * glm::mix(glm::vec3(1.0f), glm::vec3(tint), tint.a);
        target_.SetPixel(x, y, glm::vec4(shaded, c.a));
      }
  }

 private:
  size_t Index(int x, int y) const { return size_t(y) * size_t(w_) + size_t(x); }

  // A screen coordinate as a pixel index within [0, size - 1]; far-off and non-finite values
  // (points next to the camera plane) are clamped before the conversion.
  static int ClampToPixel(float v, int size) {
    // NaN fails this comparison as well and becomes 0, so it never reaches the int conversion.
    if (!(v > 0.0f)) return 0;
    return int(std::min(v, float(size - 1)));
  }

  glm::vec4 Lighting(glm::vec3 n, glm::vec3 at, const std::vector<const Light*>& lights) const {
    // Without lights the scene is drawn at full brightness; ambient light counts only once there
    // is at least one light.
    if (lights.empty()) return glm::vec4(1.0f);
    glm::vec3 sum = glm::vec3(RenderSettings::ambientLight());
    for (const Light* l : lights) {
      const Transform* lt = l->transform();
      glm::vec3 dir;
      float strength = l->intensity;
      if (l->type == LightType::Directional) {
        dir = -lt->forward();
      } else {
        const glm::vec3 d = lt->position() - at;
        const float dist = glm::length(d);
        // Besides lights out of range, this skips one exactly at the point, where the direction
        // would divide by zero.
        if (dist >= l->range || dist <= 0.0f) continue;
        dir = d / dist;
        // The fade is squared and reaches 0 at the range: at distance 5 of range 10 a quarter of
        // the intensity is left.
        const float fade = 1.0f - dist / l->range;
        strength *= fade * fade;
        if (l->type == LightType::Spot &&
            glm::dot(-dir, lt->forward()) < std::cos(glm::radians(l->spotAngle * 0.5f)))
          continue;
      }
      sum += glm::vec3(l->color) * strength * std::max(0.0f, glm::dot(n, dir));
    }
    return glm::vec4(sum, 1.0f);
  }

  glm::vec4 Fogged(glm::vec4 c, float z) const {
    // A factor of 1 means no fog and 0 means fog colour only; alpha is kept either way.
    const float f = RenderSettings::FogFactor(z);
    if (f >= 1.0f) return c;
    return glm::vec4(glm::mix(glm::vec3(RenderSettings::fogColor()), glm::vec3(c), f), c.a);
  }

  // Every pixel of a mesh, trail or particle passes through here, with z as camera-space depth and
  // layer -1 for anything that is not a mesh.
  void Plot(int x, int y, float z, glm::vec4 c, int layer) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    // At equal depth the pixel drawn first stays, and a NaN depth is rejected.
    if (!(z < target_.GetDepth(x, y))) return;
    c = Fogged(glm::clamp(c, glm::vec4(0.0f), glm::vec4(1.0f)), z);
    // Blending uses what is already in the target, and see-through pixels write depth too, so
    // whatever is drawn later behind them stays hidden.
    if (c.a < 1.0f) {
      const glm::vec4 under = target_.GetPixel(x, y);
      const float a = std::clamp(c.a, 0.0f, 1.0f);
      c = glm::vec4(glm::mix(glm::vec3(under), glm::vec3(c), a), std::max(under.a, a));
      // A fully transparent pixel must leave before the writes, or its depth would hide things
      // behind it.
      if (a <= 0.0f) return;
    }
    target_.SetPixel(x, y, c);
    target_.SetDepth(x, y, z);
    layers_[Index(x, y)] = layer;
  }

  // A camera-facing disc of a world radius around a camera-space centre.
  void Disc(glm::vec3 v, float radius, glm::vec4 c) {
    // The centre alone decides whether the disc is drawn, and its depth is used for every pixel.
    if (v.z < std::max(camera_.nearClipPlane, 1e-3f) || v.z > camera_.farClipPlane) return;
    const glm::vec2 s = Project(v);
    // A disc smaller than a pixel could miss every pixel centre, so the radius has a floor, and at
    // that floor the distance test below is waived.
    const float r = std::max(0.5f, radius * PixelsPerUnit(v.z));
    const int x0 = ClampToPixel(s.x - r, w_), x1 = ClampToPixel(s.x + r + 1.0f, w_);
    const int y0 = ClampToPixel(s.y - r, h_), y1 = ClampToPixel(s.y + r + 1.0f, h_);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float dx = float(x) + 0.5f - s.x, dy = float(y) + 0.5f - s.y;
        if (dx * dx + dy * dy <= r * r || r <= 0.5f) Plot(x, y, v.z, c, -1);
      }
  }

  void ClipAndFill(const std::array<ViewVertex, 3>& tri, const Material* mat, glm::vec4 light, int layer) {
    // Clip against the near plane: at most a quad remains.
    // A near plane at or behind the camera would project points to infinity.
    const float nearZ = std::max(camera_.nearClipPlane, 1e-3f);
    std::vector<ViewVertex> poly;
    // Walks the three edges, keeping each corner in front of the plane and adding a point wherever
    // an edge crosses it. One corner in front leaves a triangle, two leave a quad, none leaves
    // nothing.
    for (int i = 0; i < 3; ++i) {
      const ViewVertex& a = tri[size_t(i)];
      const ViewVertex& b = tri[size_t((i + 1) % 3)];
      const bool aIn = a.p.z >= nearZ, bIn = b.p.z >= nearZ;
      if (aIn) poly.push_back(a);
      if (aIn != bIn) {
        // Fraction of the edge at which it meets the plane; the texture coordinate is cut at the
        // same fraction. The ends lie on different sides, so the divisor is not zero.
        const float k = (nearZ - a.p.z) / (b.p.z - a.p.z);
        poly.push_back(ViewVertex{a.p + (b.p - a.p) * k, a.uv + (b.uv - a.uv) * k});
      }
    }
    // Splits the polygon as a fan around its first point: a quad becomes 0, 1, 2 and 0, 2, 3. With
    // fewer than three points the loop does not run.
    for (size_t i = 1; i + 1 < poly.size(); ++i) Fill(poly[0], poly[i], poly[i + 1], mat, light, layer);
  }

  void Fill(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, const Material* mat, glm::vec4 light,
            int layer) {
    const float farZ = camera_.farClipPlane;
    // Only a triangle wholly beyond the far plane is dropped here; one that crosses it is cut
    // pixel by pixel in the loop.
    if (a.p.z > farZ && b.p.z > farZ && c.p.z > farZ) return;
    const glm::vec2 sa = Project(a.p), sb = Project(b.p), sc = Project(c.p);
    // Twice the signed screen area; its sign depends on the winding. Dividing the weights by it
    // makes them positive inside for either winding.
    const float area = (sb.x - sa.x) * (sc.y - sa.y) - (sb.y - sa.y) * (sc.x - sa.x);
    if (std::fabs(area) < 1e-9f || !std::isfinite(area)) return;
    const int x0 = ClampToPixel(std::min({sa.x, sb.x, sc.x}), w_), x1 = ClampToPixel(std::max({sa.x, sb.x, sc.x}) + 1.0f, w_);
    const int y0 = ClampToPixel(std::min({sa.y, sb.y, sc.y}), h_), y1 = ClampToPixel(std::max({sa.y, sb.y, sc.y}) + 1.0f, h_);
    // A mesh without a material shows in magenta.
    const glm::vec4 base = mat ? mat->color() : glm::vec4(1.0f, 0.0f, 1.0f, 1.0f);
    const glm::vec4 emission = mat ? mat->emission() : glm::vec4(0.0f);
    const Texture* tex = mat ? mat->mainTexture() : nullptr;
    const glm::vec2 offset = mat ? mat->mainTextureOffset() : glm::vec2(0.0f);
    const glm::vec2 scale = mat ? mat->mainTextureScale() : glm::vec2(1.0f);
    const glm::vec4 flat = glm::vec4(glm::vec3(base) * glm::vec3(light) + glm::vec3(emission), base.a);
    const GridDissolve dissolve = GridDissolve::Of(mat);
    const bool ortho = camera_.orthographic;
    // Perspective-correct interpolation: 1/z and uv/z are linear on the screen.
    const float iza = 1.0f / a.p.z, izb = 1.0f / b.p.z, izc = 1.0f / c.p.z;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        // Pixels are sampled at their centres.
        const float px = float(x) + 0.5f, py = float(y) + 0.5f;
        const float w0 = ((sb.x - px) * (sc.y - py) - (sb.y - py) * (sc.x - px)) / area;
        const float w1 = ((sc.x - px) * (sa.y - py) - (sc.y - py) * (sa.x - px)) / area;
        // The weights must sum to 1, so the third follows from the other two; a negative one means
        // the centre lies outside the triangle.
        const float w2 = 1.0f - w0 - w1;
        if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
        float z;
        glm::vec2 uv;
        if (ortho) {
          z = a.p.z * w0 + b.p.z * w1 + c.p.z * w2;
          uv = a.uv * w0 + b.uv * w1 + c.uv * w2;
        } else {
          const float iz = iza * w0 + izb * w1 + izc * w2;
          // Half way on the screen between depths 1 and 3, iz is (1 + 1/3) / 2 = 2/3 and the depth
          // 1.5, not 2.
          z = 1.0f / iz;
          uv = (a.uv * iza * w0 + b.uv * izb * w1 + c.uv * izc * w2) * z;
        }
        if (z > farZ) continue;
        if (dissolve.on && !dissolve.Shows(px, py, w_)) continue;
        glm::vec4 color = flat;
        if (tex) {
          const glm::vec4 s = tex->Sample(uv * scale + offset);
          // Emission is added after the light, so it shows in the dark as well.
          color = glm::vec4(glm::vec3(base) * glm::vec3(s) * glm::vec3(light) + glm::vec3(emission), base.a * s.a);
        }
        Plot(x, y, z, dissolve.on ? dissolve.Apply(color) : color, layer);
      }
  }

  const Camera& camera_;
  RenderTexture& target_;
  // Members are initialised in declaration order, so the size must stay above layers_, whose
  // length is computed from it.
  int w_, h_;
  float tanHalf_, aspect_;
  glm::quat camRot_;
  glm::vec3 camPos_;
  std::vector<int> layers_;
};

}  // namespace

void Rasterizer::Draw(const Camera& camera, RenderTexture& target) {
  Frame frame(camera, target);
  frame.Clear();
  const SceneContents contents = Gather(camera.cullingMask);
  std::vector<TrailRenderer*> trails;
  for (Renderer* r : contents.renderers) {
    // Trails are put off until the projectors are done, so that projections darken the meshes but
    // not the trails or particles.
    if (auto* trail = dynamic_cast<TrailRenderer*>(r)) trails.push_back(trail);
    else frame.DrawRenderer(*r, contents.lights);
  }
  for (const Projector* p : contents.projectors) frame.DrawProjector(*p);
  for (const TrailRenderer* t : trails) frame.DrawTrail(*t);
  for (const ParticleSystem* p : contents.particles) frame.DrawParticles(*p);
}

// Uses a fresh Frame without clearing it, so the lines go over the picture already in the target.
void Rasterizer::DrawDebugShapes(const Camera& camera, RenderTexture& target) { Frame(camera, target).DebugShapes(); }

}  // namespace engine
