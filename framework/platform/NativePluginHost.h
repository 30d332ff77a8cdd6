#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/platform/DeviceService.h"

namespace Tolvan::Platform::Android::NativeFeatures {

// The Java side of the device: the makers' plug-in classes, the permission service and the
// vibrator. Every call may throw; the bridge catches, except for the orientation queries.
class INativePluginHost {
 public:
  virtual ~INativePluginHost() = default;
  // Opens a plug-in class; throws when it cannot be found.
  virtual void OpenClass(const std::string& className) = 0;
  virtual void CallStatic(const std::string& className, const std::string& method, const std::vector<std::int64_t>& args) = 0;
  virtual int CallStaticInt(const std::string& className, const std::string& method) = 0;
  virtual bool CallStaticBool(const std::string& className, const std::string& method) = 0;
  virtual bool HasUserAuthorizedPermission(const std::string& permission) = 0;
  virtual void RequestUserPermission(const std::string& permission) = 0;
  virtual void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) = 0;
};

// Off the phone: no plug-in class opens, and every call is recorded. No permission is granted
// unless a script has the player say yes to its request. A request of a permission not granted
// opens the system's dialog, which takes the focus from the app until the player has answered:
// at once with an answer given before, else when the answer comes.
class DesktopPluginHost : public INativePluginHost {
 public:
  void OpenClass(const std::string& className) override;
  void CallStatic(const std::string& className, const std::string& method, const std::vector<std::int64_t>& args) override;
  int CallStaticInt(const std::string& className, const std::string& method) override;
  bool CallStaticBool(const std::string& className, const std::string& method) override;
  bool HasUserAuthorizedPermission(const std::string& permission) override;
  void RequestUserPermission(const std::string& permission) override;
  void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) override;

  // The player's answer to the permission's open dialog and to its later requests; a refusal also
  // takes back a grant.
  void AnswerRequests(const std::string& permission, bool grant);
  // The permissions whose dialog waits for the player.
  const std::set<std::string>& openDialogs() const { return waiting_; }

  // "Class.method(args)" per call, in order.
  std::vector<std::string> calls;

 private:
  // Off the phone the host tells the engine what the phone's system would.
  static void ReportFocus(bool hasFocus);

  std::set<std::string> grantOnRequest_;
  std::set<std::string> refuseOnRequest_;
  std::set<std::string> granted_;
  std::set<std::string> waiting_;
};

// The host the bridge talks to: the desktop stand-in unless the phone's host was installed.
using NativePluginHost = DeviceService<INativePluginHost, DesktopPluginHost>;

}  // namespace Tolvan::Platform::Android::NativeFeatures
