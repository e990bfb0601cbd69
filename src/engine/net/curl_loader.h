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

// A client's hold on the library while it has a transfer engine: loads it
// when needed (false, with the reason, when it cannot) and counts the hold.
bool AcquireCurl(std::string* why = nullptr);
// Ends a hold. When none is left the library and its TLS chain are
// unloaded, giving back their memory, and the next request loads them again
// (unless PinCurl was called).
void ReleaseCurl();
// Keeps the library loaded for the rest of the process: a transfer was
// abandoned part way (cancelled, timed out) and a name lookup of it may still
// be running on a thread inside the library.
void PinCurl();
// Starts loading the library on a helper thread, for a request expected
// soon: the request then finds it loaded instead of loading it itself.
void PreloadCurl();
// The shared libraries tried, in order, by the first load. Only takes effect
// before that load.
void SetCurlLibraryNames(std::vector<std::string> names);

}  // namespace engine::net
