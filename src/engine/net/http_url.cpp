#include "engine/net/http_url.h"

#include <curl/curl.h>

#include <memory>

#include "engine/net/curl_loader.h"

namespace engine::net {
namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

struct PartDeleter {
  void operator()(char* p) const { curl_free(p); }
};

// The part's text, or nullopt when the URL has none.
std::optional<std::string> Part(CURLU* url, CURLUPart what) {
  char* raw = nullptr;
  if (curl_url_get(url, what, &raw, 0) != CURLUE_OK || !raw) return std::nullopt;
  std::unique_ptr<char, PartDeleter> owned(raw);
  return std::string(raw);
}

}  // namespace

std::optional<std::string> CheckHttpUrl(std::string_view url) {
  if (url.empty()) return "the URL is empty";
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return "the URL holds a space or a control character";
  // Held for the check only: libcurl is unloaded again when nothing else needs it.
  struct Hold {
    bool held = AcquireCurl();
    ~Hold() {
      if (held) ReleaseCurl();
    }
  } hold;
  std::unique_ptr<CURLU, UrlDeleter> parsed(hold.held ? curl_url() : nullptr);
  if (!parsed) return "the URL could not be checked";
  std::string text(url);
  if (CURLUcode rc = curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0); rc != CURLUE_OK)
    return std::string("the URL is malformed (") + curl_url_strerror(rc) + ")";
  std::optional<std::string> scheme = Part(parsed.get(), CURLUPART_SCHEME);
  if (!scheme || (*scheme != "http" && *scheme != "https")) return "the URL must start with http:// or https://";
  std::optional<std::string> host = Part(parsed.get(), CURLUPART_HOST);
  if (!host || host->empty()) return "the URL has no host";
  if (Part(parsed.get(), CURLUPART_QUERY)) return "the URL must not have a query";
  if (Part(parsed.get(), CURLUPART_FRAGMENT)) return "the URL must not have a fragment";
  return std::nullopt;
}

std::string WithoutCredentials(std::string_view url) {
  size_t scheme = url.find("://");
  size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  size_t authorityEnd = url.find_first_of("/?#", hostStart);
  std::string_view authority = url.substr(hostStart, authorityEnd - hostStart);
  size_t at = authority.rfind('@');
  if (at == std::string_view::npos) return std::string(url);
  return std::string(url.substr(0, hostStart)) + std::string(url.substr(hostStart + at + 1));
}

}  // namespace engine::net
