#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

// A named value put into a localised text where it says "{[name]}".
struct LocalizationParam {
  std::string name;
  std::string value;
  static void Reflect(Reflector& r);
};

// The named parameters of the localised texts on its object.
class LocalizationParams : public Behaviour {
 public:
  ENGINE_TYPE(LocalizationParams, Behaviour)
  static void Reflect(Reflector& r);

  std::vector<LocalizationParam> _params;

  // Sets (or adds) the parameter; with `localize`, the texts on the object show it at once.
  void SetParameterValue(const std::string& name, const std::string& value, bool localize = true);
  // Empty when the parameter is not set.
  std::string GetParameterValue(const std::string& name) const;
  std::string Apply(std::string text) const;
};

// A text that follows a term of the localisation table: whenever it is enabled, its term
// changes or the texts are localised again, the text on its object shows the term's
// translation in the current language (the term itself when it has none), with the object's
// named parameters filled in.
class Localize : public Behaviour {
 public:
  ENGINE_TYPE(Localize, Behaviour)
  static void Reflect(Reflector& r);

  const std::string& term() const { return term_; }
  void SetTerm(std::string term);
  void OnLocalize();
  // After a change of language: every enabled localised text again.
  static void LocalizeAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string term_;
};

}  // namespace engine
