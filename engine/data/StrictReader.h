#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/FieldError.h"

namespace engine {

class Component;
class Reflector;
class ReferenceContext;

// Reads one JSON object into a plain record or a component through its Reflect, strictly: every
// key must be a field the Reflect visits, or one of the keys the caller handles itself. Every fault
// is kept, in the order met: those of the fields first, then one per key no field claims.
class StrictReader {
 public:
  explicit StrictReader(ReferenceContext* refs = nullptr, std::vector<std::string> ownKeys = {});

  // `record` is of exactly the type whose Reflect is given; with no Reflect every key is unknown.
  bool ReadRecord(const nlohmann::json& data, void* record, void (*reflect)(Reflector&));
  bool ReadComponent(const nlohmann::json& data, Component* component);

  const std::vector<FieldError>& errors() const { return errors_; }
  // The keys no field claims, in file order (each also has its entry in errors()).
  const std::vector<std::string>& unknownKeys() const { return unknownKeys_; }

 private:
  bool Read(const nlohmann::json& data, Reflector& reader, void (*reflect)(Reflector&));

  ReferenceContext* refs_;
  std::vector<std::string> ownKeys_;
  std::vector<FieldError> errors_;
  std::vector<std::string> unknownKeys_;
};

}  // namespace engine
