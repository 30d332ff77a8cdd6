#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Logging with levels. Lines go to every sink; without sinks they go to the standard streams.
// Logging is process-wide, not per engine: a line logged while no engine exists (start-up, a
// reader called by a tool) still reaches the sinks, and a sink sees every engine's lines.
class Debug {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // The rich-text colour tag that error lines are wrapped in: "<color='#RRGGBB'>text</color>".
  static std::string ColorTag(std::string_view hexRgb, std::string_view text);

  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Whether lines also reach the standard streams while sinks are installed.
  static void SetEcho(bool echo);
};

// Collects every line logged while it lives; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  std::string Text() const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int sink_;
};

}  // namespace engine
