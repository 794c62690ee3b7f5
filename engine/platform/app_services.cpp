#include "engine/platform/app_services.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#if defined(__ANDROID__)
#include <SDL.h>
#elif defined(__unix__) || defined(__APPLE__)
#include <cerrno>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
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

bool acceptable(const std::string& url, std::string& why) {
  if (url.empty()) {
    why = "the URL is empty";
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
  return true;
}

#if !defined(__ANDROID__) && (defined(__unix__) || defined(__APPLE__))
// fork, fork again and exec: the opener gets the URL as argv[1] and its own
// process (reaped by init), so the game neither waits for it nor leaves a
// zombie behind. A close-on-exec pipe tells whether the exec happened.
bool spawnDetached(const std::string& program, const std::string& url) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (child == 0) {
    close(fds[0]);
    pid_t grandchild = fork();
    if (grandchild == 0) {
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
#if defined(__ANDROID__)
  if (SDL_OpenURL(url.c_str()) != 0) {
    logError(std::string("open url failed: ") + SDL_GetError());
    return false;
  }
  return true;
#elif defined(__unix__) || defined(__APPLE__)
  if (!spawnDetached(opener_, url)) {
    logError("open url failed: cannot start " + opener_);
    return false;
  }
  return true;
#else
  return true;
#endif
}

}  // namespace eng
