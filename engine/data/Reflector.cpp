/*
 * Turns collected faults into log texts and reads nested records through a StrictReader of their
 * own.
 */
#include "engine/data/Reflector.h"

#include "engine/data/StrictReader.h"

namespace engine {

std::vector<std::string> Reflector::errors() const {
  std::vector<std::string> texts;
  for (const FieldError& e : faults_) texts.push_back(e.Text());
  return texts;
}

void Reflector::ReadRecord(const nlohmann::json& j, void* record, void (*reflect)(Reflector&)) {
  StrictReader nested(refs_);
  nested.ReadRecord(j, record, reflect);
  // Nested paths are relative to the record, so the current path is joined in front.
  for (const FieldError& e : nested.errors()) faults_.push_back({FieldError::Join(path_, e.path), e.message});
}

}  // namespace engine
