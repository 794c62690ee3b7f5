#include "engine/platform/prefs_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <nlohmann/json.hpp>

namespace eng::prefs_io {

using nlohmann::json;

namespace {
int plainOpen(const char* path, int flags) { return ::open(path, flags); }
OpenFn g_open = plainOpen;
}  // namespace

void setOpenForTests(OpenFn fn) { g_open = fn ? fn : plainOpen; }

Read readFile(const std::string& path, std::string& text, std::string& why) {
  const int fd = g_open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = std::string("cannot open it: ") + std::strerror(errno);
    return errno == ENOENT ? Read::Missing : Read::Unreadable;
  }
  Read r = Read::Ok;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = std::string("cannot look at it: ") + std::strerror(errno);
    r = Read::Unreadable;
  } else if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
    r = Read::Damaged;
  } else if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
    why = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    r = Read::Damaged;
  }
  // At most one byte past the cap, so a file that grows meanwhile is caught too.
  std::string buf(r == Read::Ok ? static_cast<std::size_t>(st.st_size) + 1 : 0, '\0');
  std::size_t got = 0;
  while (r == Read::Ok) {
    if (got == buf.size()) {
      if (buf.size() > kMaxFileBytes) break;
      buf.resize(std::min(buf.size() * 2, kMaxFileBytes + 1));
    }
    const ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::string("cannot read it: ") + std::strerror(errno);
      r = Read::Unreadable;
    }
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (r == Read::Ok && got > kMaxFileBytes) {
    why = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    r = Read::Damaged;
  }
  if (r == Read::Ok) text.assign(buf.data(), got);
  return r;
}

bool parse(std::string_view text, Values& out, std::string& why) {
  // The library takes a NUL for the end of the text and would ignore the rest.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
    why = "a NUL byte at offset " + std::to_string(nul);
    return false;
  }
  // Values sit at depth 1; refusing anything deeper while parsing keeps a
  // deeply nested file from being built in memory at all.
  json::parser_callback_t flat = [](int depth, json::parse_event_t, json&) {
    if (depth > 1) throw std::runtime_error("nested deeper than one object of numbers");
    return true;
  };
  json j;
  try {
    j = json::parse(text, flat);
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
  if (!j.is_object()) {
    why = "not a JSON object";
    return false;
  }
  Values vals;
  for (auto& [k, v] : j.items()) {
    if (!v.is_number_integer()) {
      why = "value of " + json(k).dump(-1, ' ', false, json::error_handler_t::replace) + " is not an integer";
      return false;
    }
    const bool neg = v.is_number_integer() && !v.is_number_unsigned();
    const long long n = neg ? v.get<long long>() : 0;
    if (neg ? (n < INT32_MIN || n > INT32_MAX) : v.get<std::uint64_t>() > INT32_MAX) {
      why = "value of " + json(k).dump(-1, ' ', false, json::error_handler_t::replace) + " is out of range";
      return false;
    }
    vals[k] = neg ? static_cast<std::int32_t>(n) : static_cast<std::int32_t>(v.get<std::uint64_t>());
  }
  out = std::move(vals);
  return true;
}

std::string serialise(const Values& values) {
  json j = json::object();
  for (auto& [k, v] : values) j[k] = v;
  // Keys came from a file that parsed, or from the game: both valid UTF-8.
  return j.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace eng::prefs_io
