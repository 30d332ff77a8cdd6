#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/WebRequest.h"

// Signs the player in to the device's game services and, once per installation, posts the player's
// details to a web form. The form's address and field ids are settings; the details go only to an
// HTTPS address and are never logged.
class UserLoginSendInfo : public engine::Behaviour {
  ENGINE_TYPE(UserLoginSendInfo, engine::Behaviour)

  // Set to 1 once the form was posted.
  static constexpr const char* kPostedPreference = "TckID";

  void SignIn();
  engine::Routine PostForm(std::string EntryName, std::string GameCenterID, std::string IsUnderAge);

  std::string k_formActionURL;
  std::string k_formEntryName;
  std::string k_formEntryDeviceModel;
  std::string k_formEntryGameCenterID;
  std::string k_formEntryIsUnderAge;
  std::string k_formEntryDeviceID;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnAuthenticated(bool success);

  engine::WebRequestOptions _requestOptions;
  bool _off = false;
};
