#pragma once

namespace kordo {

/// Gives the world the store's services in forms that never leave this machine.
void provideLocalStoreServices();

}  // namespace kordo
