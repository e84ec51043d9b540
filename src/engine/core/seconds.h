#pragma once

#include <chrono>

namespace kordo {

using Seconds = std::chrono::duration<float>;
using namespace std::chrono_literals;

inline constexpr int kFramesPerSecond = 60;
/// The real time that every frame takes.
inline constexpr Seconds kFrame{1.f / kFramesPerSecond};

}  // namespace kordo
