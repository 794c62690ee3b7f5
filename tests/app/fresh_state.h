#pragma once
// Puts the game's class-level state back as a new process has it. The
// robustness runs play many runs in one process; a real player's later run
// is a new process, so what one run leaves (the count of products packed in
// this visit, the chosen colours) must not leak into the next one.
namespace app::test {

void freshProcessState();

}  // namespace app::test
