#pragma once
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace webtest {

// A key and a self-signed certificate for the loopback names, written as PEM files into a folder.
struct TestCertificate {
  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;
  // Names the certificate is valid for besides "localhost" and 127.0.0.1.
  static TestCertificate Make(const std::filesystem::path& folder, const std::string& name,
                              const std::vector<std::string>& extraNames = {});
};

// What the server was sent.
struct ReceivedRequest {
  std::string method;
  std::string path;
  std::multimap<std::string, std::string> headers;
  std::string body;

  std::string Header(const std::string& name) const;
};

struct Answer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
};

// An HTTPS server on 127.0.0.1 for the tests, with its own thread (the game's code starts none).
// Every request is kept; the answer comes from the test's responder.
class LoopbackServer {
 public:
  using Responder = std::function<Answer(const ReceivedRequest&)>;

  explicit LoopbackServer(const TestCertificate& certificate, Responder responder = {});
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::string Address(const std::string& host = "127.0.0.1") const { return host + ":" + std::to_string(port_); }
  std::vector<ReceivedRequest> Received() const;
  size_t ReceivedCount() const;
  void SetResponder(Responder responder);

 private:
  httplib::SSLServer server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  Responder responder_;
  std::vector<ReceivedRequest> received_;
};

// A plain-text HTTP server on 127.0.0.1 that keeps what it is sent.
class PlainServer {
 public:
  PlainServer();
  ~PlainServer();
  PlainServer(const PlainServer&) = delete;
  PlainServer& operator=(const PlainServer&) = delete;
  int port() const { return port_; }
  size_t ReceivedCount() const { return received_; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<size_t> received_{0};
};

// A listening socket that never accepts: a request to it never gets an answer.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  int port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace webtest
