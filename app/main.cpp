#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"

int main(int argc, char** argv) {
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
