#include "engine/net/http_url.h"

#include <gtest/gtest.h>

namespace engine::net {
namespace {

TEST(CheckHttpUrl, AcceptsOnlyPlainHttpAndHttpsUrls) {
  struct Case {
    const char* url;
    bool accepted;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8765", true},
      {"https://time.example.org", true},
      {"HTTPS://time.example.org/base/", true},
      {"http://[::1]:8080", true},
      {"", false},
      {"time.example.org", false},
      {"ftp://time.example.org", false},
      {"file:///etc/passwd", false},
      {"http://", false},
      {"http://time.example.org/?x=1", false},
      {"http://time.example.org/#top", false},
      {"http://time.example.org/a b", false},
      {"http://time.example.org/\n", false},
      {"javascript:alert(1)", false},
  };
  for (const Case& c : cases) {
    std::optional<std::string> wrong = CheckHttpUrl(c.url);
    EXPECT_EQ(!wrong.has_value(), c.accepted) << "'" << c.url << "': " << wrong.value_or("accepted");
    if (wrong) {
      EXPECT_FALSE(wrong->empty());
    }
  }
}

TEST(WithoutCredentials, LeavesOutUserAndPasswordOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://user:secret@time.example.org:8765/base", "http://time.example.org:8765/base"},
      {"https://token@time.example.org", "https://time.example.org"},
      {"http://time.example.org/a@b", "http://time.example.org/a@b"},
      {"http://127.0.0.1:8765", "http://127.0.0.1:8765"},
  };
  for (auto [url, shown] : cases) EXPECT_EQ(WithoutCredentials(url), shown) << url;
}

}  // namespace
}  // namespace engine::net
