#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include "app/app.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Images come and go with scenes: allocations of a quarter megabyte and up
  // stay mapped on their own, so freeing them gives the memory back (glibc
  // would otherwise raise this threshold and keep them on its heap).
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options opts;
  std::string error;
  if (!app::parseOptions(args, opts, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (opts.help) {
    std::fputs(app::usage().c_str(), stdout);
    return 0;
  }
  return app::runGame(opts);
}
