// Checks a URL that came from outside (a settings file) before it is used.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

// Empty when `url` is an absolute http or https URL with a host and no query
// or fragment; otherwise what is wrong with it.
std::optional<std::string> CheckHttpUrl(std::string_view url);

// `url` fit for the log: a user name and password before the host
// ("http://user:secret@host/") are left out ("http://host/").
std::string WithoutCredentials(std::string_view url);

}  // namespace engine::net
