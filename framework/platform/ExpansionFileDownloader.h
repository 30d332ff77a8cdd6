#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/platform/DeviceService.h"

// The store's expansion-file downloader.
class IExpansionFileDownloader {
 public:
  virtual ~IExpansionFileDownloader() = default;
  virtual bool RunningOnAndroid() = 0;
  // Empty when external storage is not available.
  virtual std::optional<std::string> GetExpansionFilePath() = 0;
  // Empty when the file is missing.
  virtual std::optional<std::string> GetMainOBBPath(const std::string& folder) = 0;
  virtual std::optional<std::string> GetPatchOBBPath(const std::string& folder) = 0;
  virtual void FetchOBB() = 0;
};

// Off the phone: not Android, and every call is recorded.
class DesktopExpansionFileDownloader : public IExpansionFileDownloader {
 public:
  bool RunningOnAndroid() override;
  std::optional<std::string> GetExpansionFilePath() override;
  std::optional<std::string> GetMainOBBPath(const std::string& folder) override;
  std::optional<std::string> GetPatchOBBPath(const std::string& folder) override;
  void FetchOBB() override;

  std::vector<std::string> calls;
};

// The downloader the start scene uses: the desktop stand-in unless the phone's was installed.
using ExpansionFileDownloader = Tolvan::Platform::DeviceService<IExpansionFileDownloader, DesktopExpansionFileDownloader>;
