// Waiting for an outside service that may never answer. Afterwards, IsDone tells which of the two came first.
#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace mg {

// The seconds are real time.
template <class T>
Wait AnswerOrTimeout(Completion<T> answer, double seconds) {
  return Until([answer, deadline = Time::RealNow() + seconds] {
    return answer.IsDone() || Time::RealNow() >= deadline;
  });
}

}  // namespace mg
