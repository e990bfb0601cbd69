/*
 * Turns the command line into a ServerOptions and later works out from it the moment a reply
 * gives. Each value is parsed strictly, and the first one that does not fit ends parsing with a
 * message in the caller's error string. A fixed moment and an offset exclude each other; with
 * neither, the offset stays zero and replies follow the clock.
 */
#include "server_options.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace worldtime_server {
namespace {

// from_chars takes a minus but no plus and no leading space, and reports overflow as an error.
// Comparing the end pointer refuses leftovers such as "12x".
bool WholeNumber(const std::string& text, long long& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// "YYYY-MM-DDTHH:MM:SS" (or with a space) in the machine's time zone.
std::optional<std::chrono::system_clock::time_point> ParseLocal(const std::string& text) {
  std::tm t{};
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char sep = 0;
  int used = 0;
  // %n stores how many characters were read and does not count towards the 7; comparing it with
  // the length refuses trailing text.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &year, &month, &day, &sep, &hour, &minute, &second,
                  &used) != 7 ||
      size_t(used) != text.size() || (sep != 'T' && sep != ' '))
    return std::nullopt;
  // tm counts years from 1900 and months from 0, so 2020-12 is stored as 120 and 11.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // A negative value lets mktime work out whether summer time applies on that date.
  t.tm_isdst = -1;
  // mktime rewrites its argument, so the request is kept for the comparison below.
  std::tm asked = t;
  std::time_t when = std::mktime(&t);
  // mktime moves impossible dates (31 February, a skipped daylight-saving hour) on.
  if (when == std::time_t(-1) || t.tm_year != asked.tm_year || t.tm_mon != asked.tm_mon ||
      t.tm_mday != asked.tm_mday || t.tm_hour != asked.tm_hour || t.tm_min != asked.tm_min ||
      t.tm_sec != asked.tm_sec)
    return std::nullopt;
  return std::chrono::system_clock::from_time_t(when);
}

// "90", "+90s", "-15m", "3h", "+2d".
std::optional<std::chrono::seconds> ParseOffset(std::string text) {
  long long unit = 1;
  if (!text.empty()) {
    switch (text.back()) {
      case 's': unit = 1; break;
      case 'm': unit = 60; break;
      case 'h': unit = 3600; break;
      case 'd': unit = 86400; break;
      // Zero marks "no unit letter": the last character then stays in the text and seconds apply.
      // "90" passes that way, while "90x" fails in WholeNumber.
      default: unit = 0; break;
    }
    if (unit) text.pop_back();
    else unit = 1;
  }
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  long long n = 0;
  if (text.empty() || !WholeNumber(text, n)) return std::nullopt;
  constexpr long long kLimit = 1000LL * 366 * 86400;  // about a thousand years
  // Dividing the limit avoids an overflowing product: with d the bound is 366000, so "366000d"
  // passes and "366001d" is refused.
  if (n > kLimit / unit || n < -kLimit / unit) return std::nullopt;
  return std::chrono::seconds(n * unit);
}

}  // namespace

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error) {
  ServerOptions o;
  // Kept apart from the value because "--offset 0" equals the default yet must still clash with
  // --at.
  bool offsetGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad option after --help is still reported as an error.
      o.help = true;
      continue;
    }
    if (a != "--port" && a != "--at" && a != "--offset") {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken whatever it looks like, which lets "-90m" through as a value.
    const std::string& v = args[++i];
    if (a == "--port") {
      long long port = 0;
      if (!WholeNumber(v, port) || port < 0 || port > 65535) {
        error = "--port needs a port number from 0 to 65535, got '" + v + "'";
        return std::nullopt;
      }
      o.port = int(port);
    } else if (a == "--at") {
      o.fixedAt = ParseLocal(v);
      if (!o.fixedAt) {
        error = "--at needs a local date and time like 2020-12-31T23:59:59, got '" + v + "'";
        return std::nullopt;
      }
    } else {
      std::optional<std::chrono::seconds> offset = ParseOffset(v);
      if (!offset) {
        error = "--offset needs a whole number with an optional unit s, m, h or d (like -90m or +2d), got '" + v + "'";
        return std::nullopt;
      }
      o.offset = *offset;
      offsetGiven = true;
    }
  }
  // Checked after the loop so that the order of the two options does not matter.
  if (o.fixedAt && offsetGiven) {
    error = "--at and --offset cannot be used together";
    return std::nullopt;
  }
  return o;
}

// The default port is written out by hand here and must match ServerOptions::port.
std::string ServerUsage() {
  return "usage: worldtime-server [--port N] [--at YYYY-MM-DDTHH:MM:SS | --offset N[s|m|h|d]]\n"
         "  Answers GET /api/ip on 127.0.0.1 with the world-time reply of the local clock.\n"
         "  --port    port to listen on (default 8765; 0 picks a free one)\n"
         "  --at      answer this local date and time, always\n"
         "  --offset  answer the local clock moved by this much (-90m, +2d, 3600)\n";
}

std::chrono::system_clock::time_point AnswerTime(const ServerOptions& options,
                                                 std::chrono::system_clock::time_point now) {
  if (options.fixedAt) return *options.fixedAt;
  return now + options.offset;
}

}  // namespace worldtime_server
