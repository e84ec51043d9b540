/*
 * Loads the input actions from their file and hands each action's events to the registered
 * receivers. The listener set in the constructor leads to notify, which looks the action up by
 * name in kHandlers and calls the matching method on each receiver. KordoControllerActions changes
 * the receiver list of the wrapper it points to.
 */
#include "foundation/input/kordo_universal_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/scene/service.h"

namespace kordo {
namespace {

constexpr const char* kActionsFile = "input/actions.json";

// The check only builds a controller, so the actions file goes through the same constructor as in
// play.
const bool kChecked = addDataCheck([] { const KordoUniversalController controller; });

using Handler = void (IKordoControllerActions::*)(const ActionContext&);

// The names must equal the action names exactly, as an action without a row reaches no receiver.
// The count has to change along with the rows.
constexpr std::array<std::pair<std::string_view, Handler>, 10> kHandlers{{
    {"Move", &IKordoControllerActions::OnMove},
    {"Point", &IKordoControllerActions::OnPoint},
    {"Rotate", &IKordoControllerActions::OnRotate},
    {"Fire", &IKordoControllerActions::OnFire},
    {"WeaponChange", &IKordoControllerActions::OnWeaponChange},
    {"PowerUpOn", &IKordoControllerActions::OnPowerUpOn},
    {"ChangePowerUp", &IKordoControllerActions::OnChangePowerUp},
    {"SlidePowerUp", &IKordoControllerActions::OnSlidePowerUp},
    {"Pause", &IKordoControllerActions::OnPause},
    {"MouseMove", &IKordoControllerActions::OnMouseMove},
}};

}  // namespace

KordoUniversalController::KordoUniversalController() : asset(kActionsFile) {
  // The listener keeps this object's address, so the controller must stay where it was built for
  // as long as events can come.
  m_KordoController.setListener([this](const ActionContext& context) { notify(context); });
}

void KordoUniversalController::Dispose() {
  // Receivers go first, so nothing that the shutdown below may raise can reach them.
  m_KordoControllerActionsCallbackInterfaces.clear();
  asset.setDevices(Devices::none());
  asset.disable();
}

const Action* KordoUniversalController::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
  return throwIfNotFound ? &m_KordoController.action(nameOrId) : m_KordoController.findAction(nameOrId);
}

KordoUniversalController::FoundBinding KordoUniversalController::FindBinding(const ActionBinding& mask) const {
  const auto found = std::ranges::find_if(bindings(), [&](const ActionBinding& each) { return each.matches(mask); });
  // The first match in binding order wins, and its index counts from 0. Without a match the result
  // is a default FoundBinding.
  if (found == bindings().end()) return {};
  return {static_cast<int>(found - bindings().begin()), FindAction(found->action)};
}

void KordoUniversalController::notify(const ActionContext& context) {
  const auto& receivers = m_KordoControllerActionsCallbackInterfaces;
  for (const auto& [name, handler] : kHandlers) {
    if (name != context.action.name()) continue;
    // Over a copy, as a receiver may remove itself or another.
    for (IKordoControllerActions* receiver : std::vector(receivers)) {
      // The live list is asked again before each call. If the first of three receivers removes the
      // second, that one is skipped and the third is still called, while one added meanwhile waits
      // for the next event.
      if (std::ranges::count(receivers, receiver) > 0) (receiver->*handler)(context);
    }
  }
}

void KordoControllerActions::AddCallbacks(IKordoControllerActions* receiver) const {
  auto& receivers = m_Wrapper->m_KordoControllerActionsCallbackInterfaces;
  // Null and repeated receivers are ignored, so nobody hears an event twice. The list holds plain
  // pointers, so a receiver must unregister before it is destroyed.
  if (receiver && std::ranges::count(receivers, receiver) == 0) receivers.push_back(receiver);
}

void KordoControllerActions::UnregisterCallbacks(IKordoControllerActions* receiver) const {
  std::erase(m_Wrapper->m_KordoControllerActionsCallbackInterfaces, receiver);
}

void KordoControllerActions::SetCallbacks(IKordoControllerActions* receiver) const {
  // The new receiver replaces all the others, and null just empties the list.
  m_Wrapper->m_KordoControllerActionsCallbackInterfaces.clear();
  AddCallbacks(receiver);
}

}  // namespace kordo
