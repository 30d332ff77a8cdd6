/*
 * Builds a timeline from its JSON description, refusing one whose duration is absent, not a number
 * or negative.
 */
#include "engine/render/TimelineAsset.h"

#include "engine/data/AssetDatabase.h"

namespace engine {

std::unique_ptr<Asset> TimelineAsset::Load(const std::string& path, const nlohmann::json& data, std::string& error) {
  auto timeline = std::make_unique<TimelineAsset>();
  const auto duration = data.find("duration");
  // Written as a negated >= so that NaN, which fails every ordered comparison, is refused too. A
  // duration of 0 is accepted.
  if (duration == data.end() || !duration->is_number() || !(duration->get<double>() >= 0.0)) {
    error = path + ": field 'duration': needs a length in seconds of at least 0";
    return nullptr;
  }
  timeline->duration = duration->get<double>();
  return timeline;
}

ENGINE_REGISTER_LOADER(TimelineAsset, &TimelineAsset::Load)

}  // namespace engine
