#pragma once

namespace kordo {

/// Marks the component of a soldier who lies asleep: a blast kills him where he is, without a push.
class Sleeper {
public:
  virtual ~Sleeper() = default;
};

}  // namespace kordo
