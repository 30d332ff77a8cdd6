#pragma once
#include <string>

#include "framework/core/Singleton.h"

namespace Tolvan {

// Meant to post log text to a second web form; posting does nothing.
class SendLogToGoogleForms : public Singleton<SendLogToGoogleForms> {
  ENGINE_TYPE(SendLogToGoogleForms, Singleton<SendLogToGoogleForms>)

  void PostForm(const std::string&) {}

  static engine::Ref<SendLogToGoogleForms> instance;

  std::string k_formActionURL;
  std::string k_formEntryLog;

 protected:
  void ClaimInstance() override;
};

}  // namespace Tolvan
