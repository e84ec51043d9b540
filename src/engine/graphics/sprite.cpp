/*
 * Reads sprites through the art service, and throws when details such as box or size are asked of
 * an empty one.
 */
#include "engine/graphics/sprite.h"

#include "engine/core/failed_call.h"
#include "engine/graphics/art.h"

namespace kordo {

const SpriteInfo& Sprite::info() const {
  if (!info_) throw FailedCall("there is no sprite");
  return *info_;
}

void decode(const Data& data, Loader&, Sprite& out) { out = service<Art>().read(data); }

}  // namespace kordo
