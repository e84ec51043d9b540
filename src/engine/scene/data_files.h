#pragma once

#include <thread>
#include <vector>

namespace kordo {

/// While it lives, spare cores parse the current world's data files, so that loading a scene finds them ready.
/// `dataFile` gives the same answers and errors with or without it.
class DataReadAhead {
public:
  DataReadAhead();

private:
  std::vector<std::jthread> readers_;
};

}  // namespace kordo
