#include "engine/platform/GameServices.h"

namespace engine {

namespace {
struct State {
  GameServices::Script script;
  bool authenticated = false;
  GameServices::LocalUser user;
  std::vector<std::string> calls;
};
State& state() {
  static State current;
  return current;
}
}  // namespace

void GameServices::InitializeWithDefaultConfiguration() { state().calls.push_back("initialize"); }
void GameServices::SetDebugLogEnabled(bool enabled) {
  state().calls.push_back(enabled ? "debug log on" : "debug log off");
}
void GameServices::ActivateAsSocialPlatform() { state().calls.push_back("activate"); }

void GameServices::Authenticate(const std::function<void(bool success)>& callback) {
  State& s = state();
  s.calls.push_back("authenticate");
  s.authenticated = s.script.signInSucceeds;
  s.user = s.authenticated ? s.script.user : LocalUser{};
  if (callback) callback(s.authenticated);
}

bool GameServices::isAuthenticated() { return state().authenticated; }
const GameServices::LocalUser& GameServices::localUser() { return state().user; }
void GameServices::ShowLeaderboardUI() { state().calls.push_back("show leaderboard"); }
void GameServices::SetScript(Script script) { state().script = std::move(script); }
void GameServices::Reset() { state() = State{}; }
const std::vector<std::string>& GameServices::calls() { return state().calls; }

}  // namespace engine
