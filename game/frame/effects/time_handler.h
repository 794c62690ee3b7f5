#pragma once
// A timer's settings kept in scene data; it has no behaviour of its own.
#include "engine/core/component.h"

class TimeHandler : public eng::Behaviour<TimeHandler> {
 public:
  static constexpr std::string_view kTypeName = "TimeHandler";
  static void describe(eng::ClassBuilder<TimeHandler>& b) {
    b.field("f_Seconds", &TimeHandler::f_Seconds)
        .field("f_Munites", &TimeHandler::f_Munites)
        .field("f_Miliseconds", &TimeHandler::f_Miliseconds);
  }

  float f_Seconds = 50.0f;
  float f_Munites = 0.0f;
  float f_Miliseconds = 0.0f;
};
