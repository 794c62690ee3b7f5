#include "engine/platform/app_services.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
#include <SDL.h>
#elif defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#endif

namespace eng {

AppServices& AppServices::get() {
  static AppServices s;
  return s;
}

void AppServices::quit() {
  quitRequested_ = true;
  logInfo("quit");
  if (Engine* e = Engine::currentOrNull()) e->requestQuit();
}

namespace {

// Far more than a store or web page link needs; a longer one is no link of ours.
constexpr std::size_t kMaxUrlBytes = 8 * 1024;

// The scheme, lower-cased, or empty when the URL has none.
std::string schemeOf(const std::string& url) {
  const auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  std::string scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    const char ch = url[i];
    const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    const bool other = (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == '.';
    if (!letter && !(i > 0 && other)) return {};
    scheme += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  }
  return scheme;
}

// Only web pages and the store's own links: anything else (local files,
// scripts, other apps' handlers) is not the game's to open.
bool acceptable(const std::string& url, std::string& why) {
  if (url.empty()) {
    why = "the URL is empty";
    return false;
  }
  if (url.size() > kMaxUrlBytes) {
    why = "the URL is " + std::to_string(url.size()) + " bytes long, more than " + std::to_string(kMaxUrlBytes);
    return false;
  }
  if (url.front() == '-') {
    why = "a URL may not start with \"-\"";
    return false;
  }
  for (unsigned char ch : url)
    if (ch < 0x20 || ch == 0x7f) {
      why = "the URL holds a control character";
      return false;
    }
  const std::string scheme = schemeOf(url);
  if (scheme != "https" && scheme != "http" && scheme != "market") {
    why = scheme.empty() ? std::string("the URL has no scheme")
                         : "only https, http and market links are opened, not \"" + scheme.substr(0, 32) + ":\"";
    return false;
  }
  return true;
}

#if !defined(__ANDROID__) && !defined(__EMSCRIPTEN__) && (defined(__unix__) || defined(__APPLE__))
// Marks every descriptor above stderr close-on-exec (in the child, before exec).
void closeOnExecAll() {
#ifdef CLOSE_RANGE_CLOEXEC
  if (close_range(3, ~0u, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
  const long maxFd = sysconf(_SC_OPEN_MAX);
  const long end = maxFd > 0 && maxFd < 65536 ? maxFd : 65536;
  for (long fd = 3; fd < end; ++fd) fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
}

// fork, fork again and exec: the opener gets the URL as argv[1] and its own
// process (reaped by init), so the game neither waits for it nor leaves a
// zombie behind. A close-on-exec pipe tells whether the exec happened (and
// its errno, in error, when it did not).
bool spawnDetached(const std::string& program, const std::string& url, int& error) {
  int fds[2];
  error = 0;
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  pid_t child = fork();
  if (child < 0) {
    error = errno;
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (child == 0) {
    close(fds[0]);
    pid_t grandchild = fork();
    if (grandchild == 0) {
      // The opener gets no descriptor of ours (log, prefs, fonts, sockets of
      // libraries), whether or not whoever opened it asked for close-on-exec.
      closeOnExecAll();
      char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
      execvp(argv[0], argv);
      const int err = errno;
      (void)!write(fds[1], &err, sizeof err);
      _exit(127);
    }
    if (grandchild < 0) {
      const int err = errno;
      (void)!write(fds[1], &err, sizeof err);
    }
    _exit(0);
  }
  close(fds[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  while ((n = read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  close(fds[0]);
  error = n > 0 ? err : 0;
  return n == 0;
}
#endif

}  // namespace

bool AppServices::openUrl(const std::string& url) {
  std::string why;
  if (!acceptable(url, why)) {
    logError("open url refused: " + why);
    return false;
  }
  logInfo("open url: " + url);
  if (!openerEnabled_) return true;
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
  if (SDL_OpenURL(url.c_str()) != 0) {
    logError(std::string("open url failed: ") + SDL_GetError());
    return false;
  }
  return true;
#elif defined(__unix__) || defined(__APPLE__)
  int err = 0;
  if (!spawnDetached(opener_, url, err)) {
    logError("open url failed: cannot start " + opener_ + (err ? std::string(": ") + std::strerror(err) : ""));
    return false;
  }
  return true;
#else
  return true;
#endif
}

}  // namespace eng
