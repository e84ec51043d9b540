#pragma once

#include "engine/scene/scene.h"

namespace kordo {

/// Real time goes on while the game is paused.
enum class Timing { Game, Real };

/// A value on its way to another. It follows from the clock, so nothing has to run it.
template <class T>
class Fade {
public:
  explicit Fade(T value) : from_(value), to_(value) {}

  T value() const { return duration_ > 0s ? blend(from_, to_, (now() - start_) / duration_) : to_; }

  /// Sets out from wherever it has got to.
  void moveTo(T target, Seconds duration, Timing timing) {
    from_ = value();
    to_ = target;
    duration_ = duration;
    timing_ = timing;
    start_ = now();
  }

private:
  Seconds now() const { return timing_ == Timing::Real ? realTime() : gameTime(); }

  T from_;
  T to_;
  Seconds start_{};
  Seconds duration_{};
  Timing timing_ = Timing::Game;
};

}  // namespace kordo
