/*
 * Drives nested routines from the outermost: each call resumes the innermost unfinished one, and
 * once that is done its awaiter carries on in the same call.
 */
#include "engine/scene/routine.h"

namespace kordo {

const Wait* Routine::resume() {
  promise_type& promise = coroutine_.promise();
  while (true) {
    if (promise.inner.coroutine_) {
      if (const Wait* waiting = promise.inner.resume()) return waiting;
      promise.inner = Routine(Coroutine());
    }
    coroutine_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    if (coroutine_.done()) return nullptr;
    if (!promise.inner.coroutine_) return &promise.waiting;
  }
}

}  // namespace kordo
