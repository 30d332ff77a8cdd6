/*
 * Puts the translation of a term into the Text on the same object, with named parameters filled
 * in. Enabled Localize components keep themselves in one shared list, which LocalizeAll goes
 * through to refresh them together.
 */
#include "engine/ui/Localize.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER(LocalizationParams)
ENGINE_REGISTER(Localize)

namespace {
std::vector<Ref<Localize>>& Enabled() {
  static std::vector<Ref<Localize>> enabled;
  return enabled;
}
}  // namespace

void LocalizationParam::Reflect(Reflector& r) {
  r.Field("name", &LocalizationParam::name);
  r.Field("value", &LocalizationParam::value);
}

void LocalizationParams::Reflect(Reflector& r) { r.Field("_params", &LocalizationParams::_params); }

void LocalizationParams::SetParameterValue(const std::string& name, const std::string& value, bool localize) {
  bool found = false;
  // Sets every entry with the name, while GetParameterValue returns the first.
  for (auto& p : _params)
    if (p.name == name) {
      p.value = value;
      found = true;
    }
  if (!found) _params.push_back({name, value});
  // Passing false lets several values be set before a single refresh.
  if (!localize) return;
  for (auto* l : GetComponents<Localize>())
    if (l->isActiveAndEnabled()) l->OnLocalize();
}

std::string LocalizationParams::GetParameterValue(const std::string& name) const {
  for (auto& p : _params)
    if (p.name == name) return p.value;
  return {};
}

std::string LocalizationParams::Apply(std::string text) const {
  for (auto& p : _params) {
    // A parameter named COUNT with value 3 turns "{[COUNT]} left" into "3 left". Each entry works
    // on the text left by the entries before it.
    const std::string key = "{[" + p.name + "]}";
    // Values are put in once: a value that holds a key is not expanded again.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + p.value.size()))
      text.replace(at, key.size(), p.value);
  }
  return text;
}

void Localize::Reflect(Reflector& r) { r.Field("term", &Localize::term_); }

void Localize::SetTerm(std::string term) {
  term_ = std::move(term);
  // While disabled only the term is stored; OnEnable applies it later.
  if (isActiveAndEnabled()) OnLocalize();
}

void Localize::OnLocalize() {
  // Without a term the Text keeps what it shows.
  if (term_.empty()) return;
  std::string text = Localization::GetTranslation(term_);
  for (auto* params : GetComponents<LocalizationParams>()) text = params->Apply(std::move(text));
  if (auto* t = GetComponent<Text>()) t->SetText(std::move(text));
}

void Localize::LocalizeAll() {
  auto& enabled = Enabled();
  std::erase_if(enabled, [](const Ref<Localize>& l) { return !l; });
  // Walks a copy because OnLocalize may lead to components being enabled or disabled, which
  // changes the shared list. Each reference is checked again, since an earlier step may have ended
  // or disabled it.
  for (auto& l : std::vector<Ref<Localize>>(enabled))
    if (l && l->isActiveAndEnabled()) l->OnLocalize();
}

void Localize::OnEnable() {
  Enabled().emplace_back(this);
  OnLocalize();
}

void Localize::OnDisable() {
  // Also drops references whose object is gone.
  std::erase_if(Enabled(), [this](const Ref<Localize>& l) { return !l || l.get() == this; });
}

}  // namespace engine
