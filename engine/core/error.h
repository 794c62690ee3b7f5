#pragma once
// Engine errors. The game code throws none of its own; the engine throws these
// when scene data misses something, and the error boundary (engine.h) turns
// each into one log line so the frame goes on.
#include <stdexcept>
#include <string>

namespace eng {

class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A dead, empty or never-found handle was dereferenced.
class MissingObject : public EngineError {
 public:
  using EngineError::EngineError;
};

}  // namespace eng
