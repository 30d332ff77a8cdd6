#include "engine/physics/ShapeRaycast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/ShapeCore.h"

namespace engine::bullet {

namespace {

constexpr btScalar kFar = std::numeric_limits<btScalar>::infinity();

// A ray in the shape's frame: origin, unit direction, and how far it reaches.
struct LocalRay {
  btVector3 o;
  btVector3 u;
  btScalar length;
};

struct Entry {
  btScalar t = kFar;
  btVector3 normal{0, 0, 0};
  void Keep(btScalar at, const btVector3& n) {
    if (at < t) {
      t = at;
      normal = n;
    }
  }
};

// Where a ray that starts outside enters the box of half extents `e` centred on the origin.
void BoxEntry(const LocalRay& r, const btVector3& e, Entry& out) {
  btScalar t0 = -kFar, t1 = kFar;
  int axis = -1;
  btScalar side = 0.0f;
  for (int k = 0; k < 3; ++k) {
    if (std::fabs(r.u[k]) < 1e-12f) {
      if (std::fabs(r.o[k]) > e[k]) return;
      continue;
    }
    btScalar a = (-e[k] - r.o[k]) / r.u[k], b = (e[k] - r.o[k]) / r.u[k];
    // Heading up an axis, the ray comes in through the face on the low side.
    btScalar s = -1.0f;
    if (a > b) {
      std::swap(a, b);
      s = 1.0f;
    }
    if (a > t0) {
      t0 = a;
      axis = k;
      side = s;
    }
    t1 = std::min(t1, b);
  }
  if (axis < 0 || t0 > t1 || t1 < 0.0f) return;
  btVector3 n(0, 0, 0);
  n[axis] = side;
  out.Keep(std::max(t0, btScalar(0)), n);
}

// Where a ray that starts outside enters the sphere of radius `radius` round `c`. The square
// root takes the closest approach measured directly, not a difference of large squares, so that
// a far start keeps its precision.
void SphereEntry(const LocalRay& r, const btVector3& c, btScalar radius, Entry& out) {
  const btVector3 oc = r.o - c;
  const btScalar b = r.u.dot(oc);
  if (b > 0.0f) return;
  const btScalar h = radius * radius - (oc - r.u * b).length2();
  if (h < 0.0f) return;
  const btScalar t = std::max(-b - std::sqrt(h), btScalar(0));
  out.Keep(t, (oc + r.u * t).normalized());
}

// Where a ray that starts outside enters the capsule round the segment p0..p1: the side, worked
// out across the axis as the sphere is, or else an end.
void CapsuleEntry(const LocalRay& r, const btVector3& p0, const btVector3& p1, btScalar radius, Entry& out) {
  const btVector3 ba = p1 - p0;
  const btScalar length = ba.length();
  if (length > 0.0f) {
    const btVector3 w = ba / length, oa = r.o - p0;
    const btScalar ow = oa.dot(w), uw = r.u.dot(w);
    const btVector3 across = oa - w * ow, step = r.u - w * uw;
    const btScalar a = step.length2();
    // Along the axis the ray can only meet the ends.
    if (a > 1e-12f) {
      const btScalar b = across.dot(step);
      const btScalar h = radius * radius - (across - step * (b / a)).length2();
      // The capsule lies inside its infinite cylinder: missing that misses it.
      if (h < 0.0f) return;
      const btScalar t = (-b - std::sqrt(a * h)) / a;
      const btScalar y = ow + t * uw;
      if (t >= 0.0f && y > 0.0f && y < length) {
        out.Keep(t, (across + step * t).normalized());
        return;
      }
    }
  }
  SphereEntry(r, p0, radius, out);
  if (length > 0.0f) SphereEntry(r, p1, radius, out);
}

// A start inside the rounding meets the surface at once when it heads inwards; a start on the
// core itself has no way out to measure, and the cast reports nothing there.
ShapeRay InsideStart(const btVector3& fromCore, const LocalRay& r, btScalar& t, btVector3& n) {
  const btScalar d2 = fromCore.length2();
  if (!(d2 > 0.0f)) return ShapeRay::Miss;
  const btVector3 outward = fromCore / std::sqrt(d2);
  if (!(outward.dot(r.u) < 0.0f)) return ShapeRay::Miss;
  t = 0.0f;
  n = outward;
  return ShapeRay::Hit;
}

ShapeRay Finish(const Entry& e, const LocalRay& r, btScalar& t, btVector3& n) {
  if (!(e.t <= r.length)) return ShapeRay::Miss;
  t = e.t;
  n = e.normal;
  return ShapeRay::Hit;
}

// A segment rounded by the core's margin: a capsule, or a sphere when the ends meet.
ShapeRay RoundedSegment(const LocalRay& r, const ShapeCore& core, btScalar& t, btVector3& n) {
  const btVector3 fromCore = r.o - core.Closest(r.o);
  if (fromCore.length2() <= core.margin * core.margin) return InsideStart(fromCore, r, t, n);
  Entry e;
  CapsuleEntry(r, core.a, core.b, core.margin, e);
  return Finish(e, r, t, n);
}

// A box of core half extents `core` rounded by `margin`: three slabs, one a face pair, and a
// capsule along each of the core's twelve edges (their end spheres make the corners).
ShapeRay RoundedBox(const LocalRay& r, const ShapeCore& shape, btScalar& t, btVector3& n) {
  const btVector3& core = shape.half;
  const btScalar margin = shape.margin;
  const btVector3 fromCore = r.o - shape.Closest(r.o);
  if (fromCore.length2() <= margin * margin) return InsideStart(fromCore, r, t, n);
  const btVector3 whole = core + btVector3(margin, margin, margin);
  Entry e;
  BoxEntry(r, whole, e);
  if (!(e.t <= r.length)) return ShapeRay::Miss;
  // Most rays come in through the flat part of a face.
  const btVector3 p = r.o + r.u * e.t;
  bool flat = true;
  for (int k = 0; k < 3; ++k)
    if (e.normal[k] == 0.0f && std::fabs(p[k]) > core[k]) flat = false;
  if (flat) return Finish(e, r, t, n);
  e = Entry();
  for (int k = 0; k < 3; ++k) {
    btVector3 slab = core;
    slab[k] += margin;
    BoxEntry(r, slab, e);
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    for (int si = -1; si <= 1; si += 2)
      for (int sj = -1; sj <= 1; sj += 2) {
        btVector3 p0, p1;
        p0[i] = p1[i] = btScalar(si) * core[i];
        p0[j] = p1[j] = btScalar(sj) * core[j];
        p0[k] = -core[k];
        p1[k] = core[k];
        CapsuleEntry(r, p0, p1, margin, e);
      }
  }
  return Finish(e, r, t, n);
}

}  // namespace

bool IsSimpleShape(const btCollisionShape& shape) { return CoreOf(shape).has_value(); }

ShapeRay RaycastShape(const btCollisionShape& shape, const btTransform& world, const btVector3& from,
                      const btVector3& to, btScalar& fraction, btVector3& normal) {
  const std::optional<ShapeCore> core = CoreOf(shape);
  if (!core) return ShapeRay::NotSimple;
  LocalRay r;
  r.o = world.invXform(from);
  const btVector3 d = world.invXform(to) - r.o;
  r.length = d.length();
  if (!(r.length > 0.0f)) return ShapeRay::Miss;
  r.u = d / r.length;
  btScalar t = 0.0f;
  btVector3 n;
  const ShapeRay result = core->box ? RoundedBox(r, *core, t, n) : RoundedSegment(r, *core, t, n);
  if (result != ShapeRay::Hit) return result;
  fraction = t / r.length;
  normal = world.getBasis() * n;
  return ShapeRay::Hit;
}

}  // namespace engine::bullet
