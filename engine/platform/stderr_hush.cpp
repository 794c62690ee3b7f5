/*
 * Points descriptor 2 at /dev/null while the object lives and puts the original back in the
 * destructor.
 */
#include "engine/platform/stderr_hush.h"

#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define CW_HAS_DUP 1
#endif

namespace eng {

StderrHush::StderrHush(bool active) {
#ifdef CW_HAS_DUP
  if (!active) return;
  std::fflush(stderr);
  const int null = ::open("/dev/null", O_WRONLY);
  if (null < 0) return;
  // Without this copy there is no way back, so a failed dup() leaves stderr alone.
  saved_ = ::dup(STDERR_FILENO);
  if (saved_ >= 0) ::dup2(null, STDERR_FILENO);
  ::close(null);
#else
  (void)active;
#endif
}

StderrHush::~StderrHush() {
#ifdef CW_HAS_DUP
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
#endif
}

}  // namespace eng
