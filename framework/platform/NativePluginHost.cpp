#include "framework/platform/NativePluginHost.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace Tolvan::Platform::Android::NativeFeatures {

namespace {
std::string CallText(const std::string& className, const std::string& method, const std::vector<std::int64_t>& args) {
  std::string text = className + "." + method + "(";
  for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + std::to_string(args[i]);
  return text + ")";
}
}  // namespace

void DesktopPluginHost::OpenClass(const std::string& className) {
  calls.push_back("open " + className);
  throw std::runtime_error("no Android plug-in class " + className + " off the phone");
}

void DesktopPluginHost::CallStatic(const std::string& className, const std::string& method,
                                   const std::vector<std::int64_t>& args) {
  calls.push_back(CallText(className, method, args));
}

int DesktopPluginHost::CallStaticInt(const std::string& className, const std::string& method) {
  calls.push_back(CallText(className, method, {}));
  return 0;
}

bool DesktopPluginHost::CallStaticBool(const std::string& className, const std::string& method) {
  calls.push_back(CallText(className, method, {}));
  return false;
}

bool DesktopPluginHost::HasUserAuthorizedPermission(const std::string& permission) {
  calls.push_back("has " + permission);
  return granted_.count(permission) > 0;
}

void DesktopPluginHost::RequestUserPermission(const std::string& permission) {
  calls.push_back("request " + permission);
  // A granted permission is answered without a dialog.
  if (granted_.count(permission)) return;
  ReportFocus(false);
  if (grantOnRequest_.count(permission)) {
    granted_.insert(permission);
  } else if (!refuseOnRequest_.count(permission)) {
    waiting_.insert(permission);
    return;
  }
  if (waiting_.empty()) ReportFocus(true);
}

void DesktopPluginHost::AnswerRequests(const std::string& permission, bool grant) {
  if (grant) {
    grantOnRequest_.insert(permission);
    refuseOnRequest_.erase(permission);
  } else {
    refuseOnRequest_.insert(permission);
    grantOnRequest_.erase(permission);
    granted_.erase(permission);
  }
  if (!waiting_.erase(permission)) return;
  if (grant) granted_.insert(permission);
  if (waiting_.empty()) ReportFocus(true);
}

void DesktopPluginHost::ReportFocus(bool hasFocus) {
  if (engine::Engine::HasCurrent()) engine::Application::ReportFocus(hasFocus);
}

void DesktopPluginHost::VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) {
  std::vector<std::int64_t> args = pattern;
  args.push_back(repeat);
  calls.push_back(CallText("Vibrator", "vibrate", args));
}

}  // namespace Tolvan::Platform::Android::NativeFeatures
