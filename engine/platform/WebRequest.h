#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

// Fields of a URL-encoded form, kept in the order they were added.
class WebForm {
 public:
  void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  // "name=value&..." with each name and value encoded once by the form encoding.
  std::string Encode() const;
  // The form encoding: letters, digits and "*-._" stay, a space becomes "+", every other byte %XX.
  static std::string EncodeComponent(std::string_view text);

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

// How a request talks to its server. Certificates are always checked; the authority file replaces
// the system's list of trusted authorities when it is set.
struct WebRequestOptions {
  std::string certificateAuthorityFile;
  float timeoutSeconds = 15.0f;
};

// One HTTPS request on libcurl's multi interface. Nothing runs on another thread: the transfer
// moves on whenever the request is polled, which a routine waiting on it does once a frame.
class WebRequest : public CustomWait, public std::enable_shared_from_this<WebRequest> {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  static std::shared_ptr<WebRequest> Get(std::string url, WebRequestOptions options = {});
  // A URL-encoded form body with its content type.
  static std::shared_ptr<WebRequest> PostForm(std::string url, const WebForm& form, WebRequestOptions options = {},
                                              Headers headers = {});
  // A raw body with the given headers.
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body, Headers headers,
                                          WebRequestOptions options = {});

  ~WebRequest() override;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Starts the transfer; a routine awaits the returned wait until the answer or the failure.
  Wait::Custom Send();
  // Moves the transfer on; true once it has ended.
  bool Poll();
  bool keepWaiting() override { return !Poll(); }

  bool isDone() const { return done_; }
  // The answer's status code, 0 without an answer.
  long responseCode() const { return responseCode_; }
  const std::string& text() const { return text_; }
  // Empty on success. A transport failure gives the transfer's failure text (never the address);
  // an answer of 400 or above gives its status line ("HTTP/1.1 401 Unauthorized").
  const std::string& error() const { return error_; }
  bool timedOut() const { return timedOut_; }

  const std::string& url() const { return url_; }
  const std::string& body() const { return body_; }
  const Headers& headers() const { return headers_; }

  // Percent-encoding of every byte but letters, digits and "-._~".
  static std::string EscapeURL(std::string_view text);
  // Whether the address is one the requests may speak to: HTTPS with a host.
  static bool IsSecureAddress(std::string_view url);

 private:
  struct Transfer;
  WebRequest(std::string method, std::string url, std::string body, Headers headers, WebRequestOptions options);
  void Finish(int curlCode);

  std::string method_, url_, body_;
  Headers headers_;
  WebRequestOptions options_;
  std::unique_ptr<Transfer> transfer_;
  bool started_ = false, done_ = false, timedOut_ = false;
  long responseCode_ = 0;
  std::string statusLine_, text_, error_;
};

}  // namespace engine
