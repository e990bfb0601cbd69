// Definitions of the libcurl functions the net layer calls, each forwarding
// to the library loaded with dlopen on first use.
#define CURL_DISABLE_TYPECHECK 1
#include "engine/net/curl_loader.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>
#include <mutex>
#include <thread>

namespace engine::net {
namespace {

// The one copy of the library's state: the handle, the bound functions and the hold count, guarded
// by `mutex`. The methods ending in Locked expect the caller to hold that mutex already; it is not
// recursive, so calling Load() from one of them would deadlock.
struct CurlLibrary {
  std::mutex mutex;
  std::vector<std::string> names{"libcurl.so.4", "libcurl-gnutls.so.4"};
  // Set by the first attempt, successful or not, so a failed search is not repeated on every call.
  // UnloadLocked clears it.
  bool tried = false;
  void* handle = nullptr;
  std::string error;
  int users = 0;        // clients holding a transfer engine of the library
  bool pinned = false;  // kept for the rest of the process
  bool initialised = false;
  std::thread preload;

  // Filled by LoadLocked and meaningful only while `handle` is set: unloading leaves the old
  // addresses here, and the next load overwrites them.
  CURLcode (*global_init)(long) = nullptr;
  void (*global_cleanup)() = nullptr;
  CURL* (*easy_init)() = nullptr;
  void (*easy_cleanup)(CURL*) = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
  const char* (*easy_strerror)(CURLcode) = nullptr;
  CURLM* (*multi_init)() = nullptr;
  CURLMcode (*multi_cleanup)(CURLM*) = nullptr;
  CURLMcode (*multi_add_handle)(CURLM*, CURL*) = nullptr;
  CURLMcode (*multi_remove_handle)(CURLM*, CURL*) = nullptr;
  CURLMcode (*multi_perform)(CURLM*, int*) = nullptr;
  CURLMsg* (*multi_info_read)(CURLM*, int*) = nullptr;
  const char* (*multi_strerror)(CURLMcode) = nullptr;
  CURLU* (*url)() = nullptr;
  void (*url_cleanup)(CURLU*) = nullptr;
  CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned) = nullptr;
  CURLUcode (*url_get)(CURLU*, CURLUPart, char**, unsigned) = nullptr;
  const char* (*url_strerror)(CURLUcode) = nullptr;
  void (*free)(void*) = nullptr;

  // The field passed in fixes the type that dlsym's untyped address is cast to, so each field's
  // signature must match the library's function.
  template <typename F>
  bool Find(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(handle, name));
    if (!f) error = std::string("libcurl lacks ") + name;
    return f != nullptr;
  }

  // Destroying a std::thread that is still joinable ends the process, so the preloading thread is
  // waited for, even when it finished long ago.
  ~CurlLibrary() {
    if (preload.joinable()) preload.join();
  }

  bool Load() {
    std::lock_guard lock(mutex);
    return LoadLocked();
  }

  bool LoadLocked() {
    if (tried) return handle != nullptr;
    tried = true;
    // Bound lazily: in a process that holds the graphics driver, binding
    // every function of libcurl and its TLS chain up front walks the
    // driver's large symbol tables for each, and most are never called.
    for (const std::string& name : names) {
      // RTLD_LOCAL keeps the library's own curl_* symbols out of the global scope, where the
      // functions defined below bear the same names.
      handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL);
      if (handle) break;
    }
    if (!handle) {
      error = "libcurl is not installed (" + std::string(names.empty() ? "no library named" : names.front()) + ")";
      return false;
    }
    // The chain stops at the first function not found, so `error` names that one.
    bool all = Find(global_init, "curl_global_init") && Find(global_cleanup, "curl_global_cleanup") &&
               Find(easy_init, "curl_easy_init") &&
               Find(easy_cleanup, "curl_easy_cleanup") && Find(easy_setopt, "curl_easy_setopt") &&
               Find(easy_getinfo, "curl_easy_getinfo") && Find(easy_strerror, "curl_easy_strerror") &&
               Find(multi_init, "curl_multi_init") && Find(multi_cleanup, "curl_multi_cleanup") &&
               Find(multi_add_handle, "curl_multi_add_handle") &&
               Find(multi_remove_handle, "curl_multi_remove_handle") && Find(multi_perform, "curl_multi_perform") &&
               Find(multi_info_read, "curl_multi_info_read") && Find(multi_strerror, "curl_multi_strerror") &&
               Find(url, "curl_url") && Find(url_cleanup, "curl_url_cleanup") && Find(url_set, "curl_url_set") &&
               Find(url_get, "curl_url_get") && Find(url_strerror, "curl_url_strerror") && Find(free, "curl_free");
    // A library lacking any function is dropped whole. `tried` stays set, so later calls fail at
    // once, and no wrapper reaches the pointers already bound.
    if (!all) {
      dlclose(handle);
      handle = nullptr;
    }
    return all;
  }

  // libcurl's global set-up starts its TLS library, which registers its own
  // clean-up to run at exit: it is done on the thread that uses the library,
  // never on the preloading one, which a quick exit could overtake.
  bool InitialiseLocked() {
    if (!LoadLocked()) return false;
    if (initialised) return true;
    // Called through the pointer, because the curl_global_init below would lock the mutex again.
    // On failure the library stays loaded, and AcquireCurl decides whether to drop it.
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      error = "libcurl could not be initialised";
      return false;
    }
    initialised = true;
    return true;
  }

  // The library's clean-up has to run before dlclose, while its code is still mapped, and only if
  // its set-up succeeded.
  void UnloadLocked() {
    if (!handle) return;
    if (initialised) global_cleanup();
    initialised = false;
    dlclose(handle);
    handle = nullptr;
    tried = false;  // the next request loads it again
  }
};

// Built on the first call, which C++ makes safe from several threads at once.
CurlLibrary& Library() {
  static CurlLibrary library;
  return library;
}

// The library when it is (or can now be) loaded, else nullptr.
CurlLibrary* Loaded() {
  CurlLibrary& l = Library();
  return l.Load() ? &l : nullptr;
}

}  // namespace

// Takes no hold: a library loaded this way goes when a ReleaseCurl leaves the count at zero,
// unless it is pinned.
bool LoadCurl(std::string* why) {
  CurlLibrary& l = Library();
  bool ok = l.Load();
  if (!ok && why) *why = l.error;
  return ok;
}

bool AcquireCurl(std::string* why) {
  CurlLibrary& l = Library();
  std::lock_guard lock(l.mutex);
  if (!l.InitialiseLocked()) {
    if (why) *why = l.error;
    // Reached with a handle only when the global set-up failed. Unloading clears `tried`, so the
    // next request starts afresh; a library that could not be loaded has no handle and keeps its
    // failure.
    if (l.users == 0 && !l.pinned && l.handle) l.UnloadLocked();
    return false;
  }
  ++l.users;
  return true;
}

// With two holds, the first release leaves one and the library stays; the second leaves none and
// unloads it. Engines must be cleaned up before their hold ends, as their code goes with the
// library.
void ReleaseCurl() {
  CurlLibrary& l = Library();
  std::lock_guard lock(l.mutex);
  if (l.users > 0) --l.users;
  if (l.users == 0 && !l.pinned) l.UnloadLocked();
}

// Nothing clears the pin, and it does not load the library by itself.
void PinCurl() {
  CurlLibrary& l = Library();
  std::lock_guard lock(l.mutex);
  l.pinned = true;
}

// Works once per process: the thread stays joinable until the destructor joins it, so a library
// unloaded later is not preloaded again. The new thread waits in Load() until this function lets
// go of the mutex.
void PreloadCurl() {
  CurlLibrary& l = Library();
  std::lock_guard lock(l.mutex);
  if (l.tried || l.preload.joinable()) return;
  l.preload = std::thread([&l] { l.Load(); });
}

bool CurlLoaded() {
  CurlLibrary& l = Library();
  std::lock_guard lock(l.mutex);
  return l.handle != nullptr;
}

// Ignored once a load was tried, though names given after an unload count for the next load.
void SetCurlLibraryNames(std::vector<std::string> names) {
  CurlLibrary& l = Library();
  std::lock_guard lock(l.mutex);
  if (!l.tried) l.names = std::move(names);
}

}  // namespace engine::net

using engine::net::Loaded;

extern "C" {

CURLcode curl_global_init(long flags) {
  auto* l = Loaded();
  return l ? l->global_init(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
  auto* l = Loaded();
  return l ? l->easy_init() : nullptr;
}

void curl_easy_cleanup(CURL* easy) {
  if (auto* l = Loaded(); l && easy) l->easy_cleanup(easy);
}

// An option's value is a long, an object or function pointer, or a
// curl_off_t, as the option's number range says.
CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
  auto* l = Loaded();
  if (!l) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, option);
  CURLcode rc;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    rc = l->easy_setopt(easy, option, va_arg(args, long));
  } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
    rc = l->easy_setopt(easy, option, va_arg(args, void*));
  } else if (option < CURLOPTTYPE_OFF_T) {
    rc = l->easy_setopt(easy, option, va_arg(args, void (*)()));
  } else if (option < CURLOPTTYPE_BLOB) {
    rc = l->easy_setopt(easy, option, va_arg(args, curl_off_t));
  } else {
    rc = l->easy_setopt(easy, option, va_arg(args, void*));
  }
  va_end(args);
  return rc;
}

// Every piece of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...) {
  auto* l = Loaded();
  if (!l) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, info);
  CURLcode rc = l->easy_getinfo(easy, info, va_arg(args, void*));
  va_end(args);
  return rc;
}

// The text lies inside the library, so copy it before the last hold ends.
const char* curl_easy_strerror(CURLcode code) {
  auto* l = Loaded();
  return l ? l->easy_strerror(code) : "libcurl is not installed";
}

CURLM* curl_multi_init() {
  auto* l = Loaded();
  return l ? l->multi_init() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
  auto* l = Loaded();
  return l ? l->multi_cleanup(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
  auto* l = Loaded();
  return l ? l->multi_add_handle(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
  auto* l = Loaded();
  return l ? l->multi_remove_handle(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  auto* l = Loaded();
  return l ? l->multi_perform(multi, running) : CURLM_BAD_HANDLE;
}

// Null also means that no message is left, so a loop reading messages simply ends when there is no
// library.
CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
  auto* l = Loaded();
  return l ? l->multi_info_read(multi, left) : nullptr;
}

const char* curl_multi_strerror(CURLMcode code) {
  auto* l = Loaded();
  return l ? l->multi_strerror(code) : "libcurl is not installed";
}

CURLU* curl_url() {
  auto* l = Loaded();
  return l ? l->url() : nullptr;
}

void curl_url_cleanup(CURLU* url) {
  if (auto* l = Loaded(); l && url) l->url_cleanup(url);
}

CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* content, unsigned int flags) {
  auto* l = Loaded();
  return l ? l->url_set(url, part, content, flags) : CURLUE_BAD_HANDLE;
}

// Text returned in `content` is the library's allocation and goes back through curl_free.
CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** content, unsigned int flags) {
  auto* l = Loaded();
  return l ? l->url_get(url, part, content, flags) : CURLUE_BAD_HANDLE;
}

const char* curl_url_strerror(CURLUcode code) {
  auto* l = Loaded();
  return l ? l->url_strerror(code) : "libcurl is not installed";
}

void curl_free(void* p) {
  if (auto* l = Loaded(); l && p) l->free(p);
}

}  // extern "C"
