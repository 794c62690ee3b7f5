#pragma once
// Silences the process's standard error for a scope. Sound drivers write
// their own lines there when no device answers (one per configuration step);
// the caller reports the outcome in one log line instead. Where the platform
// offers no descriptor juggling this does nothing.
namespace eng {

class StderrHush {
 public:
  explicit StderrHush(bool active = true);
  ~StderrHush();
  StderrHush(const StderrHush&) = delete;
  StderrHush& operator=(const StderrHush&) = delete;

 private:
  int saved_ = -1;  // the original descriptor, restored at the end
};

}  // namespace eng
