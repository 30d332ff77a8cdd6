#include "framework/platform/ExpansionFileDownloader.h"

bool DesktopExpansionFileDownloader::RunningOnAndroid() {
  calls.push_back("RunningOnAndroid");
  return false;
}

std::optional<std::string> DesktopExpansionFileDownloader::GetExpansionFilePath() {
  calls.push_back("GetExpansionFilePath");
  return std::nullopt;
}

std::optional<std::string> DesktopExpansionFileDownloader::GetMainOBBPath(const std::string& folder) {
  calls.push_back("GetMainOBBPath " + folder);
  return std::nullopt;
}

std::optional<std::string> DesktopExpansionFileDownloader::GetPatchOBBPath(const std::string& folder) {
  calls.push_back("GetPatchOBBPath " + folder);
  return std::nullopt;
}

void DesktopExpansionFileDownloader::FetchOBB() { calls.push_back("FetchOBB"); }
