#include "engine/platform/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <curl/curl.h>

namespace engine {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void PercentEncode(std::string& out, unsigned char byte) {
  out += '%';
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 15];
}

// The one multi handle of the process. Requests keep it alive, so it outlives every transfer.
struct Multi {
  CURLM* handle = nullptr;
  std::map<CURL*, CURLcode> finished;

  Multi() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    handle = curl_multi_init();
  }
  ~Multi() {
    curl_multi_cleanup(handle);
    curl_global_cleanup();
  }
  Multi(const Multi&) = delete;
  Multi& operator=(const Multi&) = delete;

  // Moves every transfer on without blocking and notes the ones that ended.
  void Perform() {
    int running = 0;
    curl_multi_perform(handle, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(handle, &left))
      if (message->msg == CURLMSG_DONE) finished[message->easy_handle] = message->data.result;
  }
};

std::shared_ptr<Multi> SharedMulti() {
  static const std::shared_ptr<Multi> multi = std::make_shared<Multi>();
  return multi;
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

// Keeps the last status line, so that after a redirect the final answer's line is kept.
size_t KeepStatusLine(char* data, size_t size, size_t count, void* user) {
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    *static_cast<std::string*>(user) = std::string(line);
  }
  return size * count;
}

}  // namespace

std::string WebForm::EncodeComponent(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '*' || c == '-' || c == '.' || c == '_')
      out += c;
    else if (c == ' ')
      out += '+';
    else
      PercentEncode(out, byte);
  }
  return out;
}

std::string WebForm::Encode() const {
  std::string out;
  for (const auto& [name, value] : fields_) {
    if (!out.empty()) out += '&';
    out += EncodeComponent(name) + '=' + EncodeComponent(value);
  }
  return out;
}

struct WebRequest::Transfer {
  std::shared_ptr<Multi> multi = SharedMulti();
  CURL* easy = curl_easy_init();
  curl_slist* headerList = nullptr;
  std::string received;

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (easy) {
      curl_multi_remove_handle(multi->handle, easy);
      multi->finished.erase(easy);
      curl_easy_cleanup(easy);
    }
    curl_slist_free_all(headerList);
  }
};

WebRequest::WebRequest(std::string method, std::string url, std::string body, Headers headers,
                       WebRequestOptions options)
    : method_(std::move(method)),
      url_(std::move(url)),
      body_(std::move(body)),
      headers_(std::move(headers)),
      options_(std::move(options)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebRequestOptions options) {
  return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}, {}, std::move(options)));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const WebForm& form, WebRequestOptions options,
                                                 Headers headers) {
  const bool typed = std::any_of(headers.begin(), headers.end(), [](const auto& header) {
    std::string name = header.first;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "content-type";
  });
  if (!typed) headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  return Post(std::move(url), form.Encode(), std::move(headers), std::move(options));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, Headers headers,
                                             WebRequestOptions options) {
  return std::shared_ptr<WebRequest>(
      new WebRequest("POST", std::move(url), std::move(body), std::move(headers), std::move(options)));
}

bool WebRequest::IsSecureAddress(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  const char first = url[kScheme.size()];
  return first != '/' && first != '?' && first != '#';
}

std::string WebRequest::EscapeURL(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~')
      out += c;
    else
      PercentEncode(out, byte);
  }
  return out;
}

Wait::Custom WebRequest::Send() {
  // The wait holds the request, so the transfer lives as long as a routine waits on it.
  Wait::Custom wait{shared_from_this()};
  if (started_) return wait;
  started_ = true;
  if (!IsSecureAddress(url_)) {
    error_ = "Only HTTPS addresses are allowed";
    done_ = true;
    return wait;
  }
  transfer_ = std::make_unique<Transfer>();
  CURL* easy = transfer_->easy;
  if (!easy) {
    error_ = "Cannot create the request";
    done_ = true;
    return wait;
  }
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.certificateAuthorityFile.empty())
    curl_easy_setopt(easy, CURLOPT_CAINFO, options_.certificateAuthorityFile.c_str());
  const long timeoutMs = std::max(1L, static_cast<long>(options_.timeoutSeconds * 1000.0f));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer_->received);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, KeepStatusLine);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &statusLine_);
  if (method_ == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body_.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
  }
  // No waiting for "100 Continue" before the body.
  transfer_->headerList = curl_slist_append(transfer_->headerList, "Expect:");
  for (const auto& [name, value] : headers_)
    transfer_->headerList = curl_slist_append(transfer_->headerList, (name + ": " + value).c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer_->headerList);
  if (curl_multi_add_handle(transfer_->multi->handle, easy) != CURLM_OK) {
    error_ = "Cannot start the request";
    done_ = true;
    return wait;
  }
  Poll();
  return wait;
}

bool WebRequest::Poll() {
  if (done_ || !transfer_) return done_;
  transfer_->multi->Perform();
  const auto found = transfer_->multi->finished.find(transfer_->easy);
  if (found != transfer_->multi->finished.end()) Finish(found->second);
  return done_;
}

void WebRequest::Finish(int curlCode) {
  done_ = true;
  const auto code = static_cast<CURLcode>(curlCode);
  if (code != CURLE_OK) {
    // The library's generic text: the detailed one may name the host.
    error_ = curl_easy_strerror(code);
    timedOut_ = code == CURLE_OPERATION_TIMEDOUT;
  } else {
    curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &responseCode_);
    if (responseCode_ >= 400) error_ = statusLine_.empty() ? "HTTP " + std::to_string(responseCode_) : statusLine_;
  }
  text_ = std::move(transfer_->received);
  transfer_.reset();
}

}  // namespace engine
