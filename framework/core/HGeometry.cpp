#include "framework/core/HGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"
#include "engine/math/VectorMath.h"

namespace Tolvan {

void HGeometry::radialDistribution(const std::vector<engine::Transform*>& objs, const engine::Vector3& pos,
                                   const engine::Vector2& radius, float objSize) {
  if (objs.empty()) return;
  const int n = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(objs.size()))));
  const engine::Vector2 cell = radius / static_cast<float>(n);

  std::vector<engine::Vector2> centres;
  centres.reserve(static_cast<size_t>(n * n));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      centres.emplace_back(cell.x * static_cast<float>(j) - radius.x / 2.0f + cell.x / 2.0f,
                           cell.y * static_cast<float>(i) - radius.y / 2.0f + cell.y / 2.0f);
  // Nearest first; cells at the same distance keep their row order. A plain sort on (distance,
  // index) gives the same order as a stable sort without its scratch buffer.
  std::vector<std::pair<float, size_t>> order;
  order.reserve(centres.size());
  for (size_t k = 0; k < centres.size(); ++k) order.emplace_back(engine::Magnitude(centres[k]), k);
  std::sort(order.begin(), order.end());
  std::vector<engine::Vector2> sorted;
  sorted.reserve(centres.size());
  for (const auto& [distance, k] : order) sorted.push_back(centres[k]);
  centres = std::move(sorted);

  const float margin = objSize / 2.0f;
  for (size_t k = 0; k < objs.size() && k < centres.size(); ++k) {
    const engine::Vector2& c = centres[k];
    float u = engine::Random::Range(c.x - cell.x / 2.0f + margin, c.x + cell.x / 2.0f - margin);
    float w = engine::Random::Range(c.y - cell.y / 2.0f + margin, c.y + cell.y / 2.0f - margin);
    objs[k]->SetPosition(pos + engine::Vector3(u, 0.0f, w));
  }
}

}  // namespace Tolvan
