#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/curl_loader.h"
#include "engine/net/http_url.h"
#include "engine/net/reachability.h"

namespace engine::net {
namespace {

struct Transfer {
  RequestId id = 0;
  CURL* easy = nullptr;
  HttpCallback done;
  std::string body;
  std::string statusLine;   // the last "HTTP/..." line received
  std::string failure;      // set when the request could not even start
  std::string host;         // for the log: the URL without a user, password or path
  char errorBuffer[CURL_ERROR_SIZE] = {};
  HttpResponse response;
  bool finished = false;
  bool tooLarge = false;    // the reply passed kMaxReplyBytes: the transfer was stopped
};

// Returning less than was handed over makes the transfer stop at once.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  Transfer& t = *static_cast<Transfer*>(user);
  size_t n = size * count;
  if (n > kMaxReplyBytes - t.body.size()) {
    t.tooLarge = true;
    t.body.clear();
    return 0;
  }
  t.body.append(data, n);
  return n;
}

// The value of a "Content-Length:" header line, if that is what it is.
std::optional<unsigned long long> ContentLength(std::string_view line) {
  constexpr std::string_view kName = "content-length:";
  if (line.size() <= kName.size()) return std::nullopt;
  for (size_t i = 0; i < kName.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(line[i])) != kName[i]) return std::nullopt;
  line.remove_prefix(kName.size());
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  unsigned long long value = 0;
  auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (ec != std::errc() || end == line.data()) return std::nullopt;
  return value;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  Transfer& t = *static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.substr(0, 5) == "HTTP/") t.statusLine = std::string(line);
  // A reply that announces more than the cap is not waited for.
  if (std::optional<unsigned long long> length = ContentLength(line); length && *length > kMaxReplyBytes) {
    t.tooLarge = true;
    return 0;
  }
  return size * count;
}

// "http://user:pw@host:1/a?b" -> "http://host:1".
std::string LoggedHost(std::string_view url) {
  std::string shown = WithoutCredentials(url);
  size_t scheme = shown.find("://");
  size_t end = shown.find_first_of("/?#", scheme == std::string::npos ? 0 : scheme + 3);
  return end == std::string::npos ? shown : shown.substr(0, end);
}

// "HTTP/1.1 500 Internal Server Error" -> "Internal Server Error".
std::string ReasonPhrase(const std::string& statusLine) {
  size_t first = statusLine.find(' ');
  if (first == std::string::npos) return {};
  size_t second = statusLine.find(' ', first + 1);
  if (second == std::string::npos) return {};
  return statusLine.substr(second + 1);
}

}  // namespace

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
  std::vector<std::unique_ptr<Transfer>> dispatching;  // ended, callbacks running
  bool polling = false;
  RequestId nextId = 1;
  HttpTimeouts timeouts;

  // libcurl is loaded by the first request, not here: most sessions make
  // none for a long while after start. The client holds it while it has
  // requests under way and lets it go when the last one has ended.
  Impl() = default;
  ~Impl() {
    for (auto& t : transfers) Abandon(*t);
    DropEngine();
  }

  void Release(Transfer& t) {
    if (!t.easy) return;
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  // A transfer dropped before it ended may leave its name lookup running on
  // a thread inside libcurl, so the library is not unloaded under it.
  void Abandon(Transfer& t) {
    if (t.easy) PinCurl();
    Release(t);
  }

  void DropEngine() {
    if (!multi) return;
    curl_multi_cleanup(multi);
    multi = nullptr;
    ReleaseCurl();
  }

  // Sets up the transfer; returns why it cannot start, or an empty text.
  std::string Start(Transfer& t, const std::string& url) {
    if (!IsDeviceOnline()) return "No internet connection";
    if (!multi) {
      if (std::string why; !AcquireCurl(&why)) return "The HTTP client is unavailable: " + why;
      multi = curl_multi_init();
      if (!multi) ReleaseCurl();
    }
    if (!multi) return "The HTTP client could not be set up";
    t.easy = curl_easy_init();
    if (!t.easy) return "The HTTP request could not be set up";
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(timeouts.connect.count()));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(timeouts.total.count()));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    if (CURLcode rc = curl_easy_setopt(e, CURLOPT_URL, url.c_str()); rc != CURLE_OK) {
      Release(t);
      return curl_easy_strerror(rc);
    }
    if (CURLMcode rc = curl_multi_add_handle(multi, e); rc != CURLM_OK) {
      curl_easy_cleanup(e);
      t.easy = nullptr;
      return curl_multi_strerror(rc);
    }
    return {};
  }

  void Complete(Transfer& t, CURLcode result) {
    HttpResponse& r = t.response;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (t.tooLarge) {
      r.error = "The reply is larger than " + std::to_string(kMaxReplyBytes / 1024) + " KiB; it was not read";
      Log::Error("Network: a reply from {} was cut off: it is larger than {} KiB", t.host, kMaxReplyBytes / 1024);
    } else if (result != CURLE_OK) {
      if (result == CURLE_OPERATION_TIMEDOUT) PinCurl();
      r.error = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(result));
    } else if (r.status < 200 || r.status > 299) {
      r.error = "HTTP error " + std::to_string(r.status);
      if (std::string reason = ReasonPhrase(t.statusLine); !reason.empty()) r.error += " " + reason;
    } else {
      r.body = std::move(t.body);
    }
    Release(t);
    t.finished = true;
  }

  void Poll() {
    if (polling) return;  // a callback polling again
    polling = true;
    if (multi) {
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t) Complete(*t, msg->data.result);
      }
    }
    for (auto& t : transfers) {
      if (!t->failure.empty() && !t->finished) {
        t->response.error = t->failure;
        t->finished = true;
      }
    }
    // Take the finished ones out first: a callback may start or cancel requests.
    for (auto& t : transfers)
      if (t->finished) dispatching.push_back(std::move(t));
    transfers.erase(std::remove(transfers.begin(), transfers.end(), nullptr), transfers.end());
    for (size_t i = 0; i < dispatching.size(); ++i) {
      HttpCallback done = std::move(dispatching[i]->done);
      dispatching[i]->done = nullptr;
      if (!done) continue;  // cancelled by an earlier callback
      try {
        done(dispatching[i]->response);
      } catch (const std::exception& e) {
        Log::Error("Network callback failed: {}", e.what());
      } catch (...) {
        Log::Error("Network callback failed: unknown exception");
      }
    }
    dispatching.clear();
    polling = false;
    if (transfers.empty()) DropEngine();
  }

  void Cancel(RequestId id) {
    for (auto& t : dispatching)
      if (t->id == id) t->done = nullptr;
    auto it = std::find_if(transfers.begin(), transfers.end(), [id](auto& t) { return t->id == id; });
    if (it == transfers.end()) return;
    Abandon(**it);
    transfers.erase(it);
  }
};

HttpClient::HttpClient() : impl_(std::make_shared<Impl>()) {}
HttpClient::~HttpClient() = default;

void HttpClient::SetTimeouts(HttpTimeouts timeouts) { impl_->timeouts = timeouts; }
HttpTimeouts HttpClient::Timeouts() const { return impl_->timeouts; }

RequestId HttpClient::Get(const std::string& url, HttpCallback done) {
  auto t = std::make_unique<Transfer>();
  t->id = impl_->nextId++;
  t->done = std::move(done);
  t->host = LoggedHost(url);
  t->failure = impl_->Start(*t, url);
  RequestId id = t->id;
  impl_->transfers.push_back(std::move(t));
  return id;
}

void HttpClient::Cancel(RequestId id) { impl_->Cancel(id); }
void HttpClient::Cancel(Impl& impl, RequestId id) { impl.Cancel(id); }
void HttpClient::Poll() { impl_->Poll(); }
size_t HttpClient::Pending() const { return impl_->transfers.size(); }

}  // namespace engine::net
