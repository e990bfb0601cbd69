// libcurl, loaded when the first request needs it instead of when the game
// starts: it and its TLS libraries are a fifth of the game's shared objects
// and several megabytes of memory, for requests made seconds after start, if
// at all. The net layer calls the usual curl_* functions; curl_loader.cpp
// defines them, loading the library on the first call. Without libcurl on
// the machine every call fails the way libcurl reports failure (a null
// handle, CURLE_FAILED_INIT), so requests end with an error and the game
// plays on.
#pragma once

#include <string>
#include <vector>

namespace engine::net {

// Loads libcurl if it is not loaded yet. False, with the reason in `why`,
// when it cannot be loaded (tried once per process).
bool LoadCurl(std::string* why = nullptr);
// Whether libcurl is loaded in this process.
bool CurlLoaded();
// The shared libraries tried, in order, by the first load. Only takes effect
// before that load.
void SetCurlLibraryNames(std::vector<std::string> names);

}  // namespace engine::net
