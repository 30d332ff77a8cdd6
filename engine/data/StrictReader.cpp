#include "engine/data/StrictReader.h"

#include <algorithm>

#include "engine/data/Reflector.h"

namespace engine {

StrictReader::StrictReader(ReferenceContext* refs, std::vector<std::string> ownKeys)
    : refs_(refs), ownKeys_(std::move(ownKeys)) {}

bool StrictReader::ReadRecord(const nlohmann::json& data, void* record, void (*reflect)(Reflector&)) {
  Reflector reader(data, refs_);
  reader.SetRecord(record);
  return Read(data, reader, reflect);
}

bool StrictReader::ReadComponent(const nlohmann::json& data, Component* component) {
  Reflector reader(data, refs_);
  reader.SetTarget(component);
  return Read(data, reader, component->GetType().reflect);
}

bool StrictReader::Read(const nlohmann::json& data, Reflector& reader, void (*reflect)(Reflector&)) {
  errors_.clear();
  unknownKeys_.clear();
  if (!data.is_object()) {
    errors_.push_back({"", "expected an object"});
    return false;
  }
  if (reflect) reflect(reader);
  errors_ = reader.faults();
  for (auto it = data.begin(); it != data.end(); ++it) {
    if (reader.seen().count(it.key()) || std::find(ownKeys_.begin(), ownKeys_.end(), it.key()) != ownKeys_.end())
      continue;
    unknownKeys_.push_back(it.key());
    errors_.push_back({"", "unknown field '" + it.key() + "'"});
  }
  return errors_.empty();
}

}  // namespace engine
