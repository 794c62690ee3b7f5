/*
 * Keeps one process-wide tally of costs and a short text naming the slow items.
 */
#include "engine/render/frame_work.h"

#include <cstdio>

namespace eng {

FrameWork& FrameWork::get() {
  static FrameWork work;
  return work;
}

void FrameWork::note(int& count, double& seconds, double took, const char* what, const std::string& path) {
  ++count;
  seconds += took;
  // The length is tested before appending, so the last item may carry names past 400 characters;
  // the counters grow regardless.
  if (took < 1e-3 || names.size() > 400) return;
  char ms[32];
  std::snprintf(ms, sizeof ms, " %.1f ms", took * 1e3);
  names += std::string(names.empty() ? "" : "; ") + what + " " + path + ms;
}

}  // namespace eng
