#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Stand-in for the device's game-services client (sign-in and leaderboards). Every call is kept in
// order; tests and the runner script whether a sign-in succeeds and who the local user is.
class GameServices {
 public:
  struct LocalUser {
    std::string userName;
    std::string id;
    bool underage = false;
  };
  struct Script {
    bool signInSucceeds = false;
    LocalUser user;
  };

  static void InitializeWithDefaultConfiguration();
  static void SetDebugLogEnabled(bool enabled);
  static void ActivateAsSocialPlatform();
  // Answers the callback at once with the scripted outcome.
  static void Authenticate(const std::function<void(bool success)>& callback);
  static bool isAuthenticated();
  static const LocalUser& localUser();
  static void ShowLeaderboardUI();

  static void SetScript(Script script);
  // Back to a client whose sign-in fails, with no calls kept.
  static void Reset();
  static const std::vector<std::string>& calls();
};

}  // namespace engine
