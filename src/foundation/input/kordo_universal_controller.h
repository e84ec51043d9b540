/*
 * Wraps one ActionAsset so that code can use its KordoController map through typed names, by
 * polling its actions or by receiving calls. The wrapper holds the asset, and its map and action
 * members are references into it, looked up once during construction. KordoController() hands out
 * a small view that points back at the wrapper, so what is done through the view acts on the
 * wrapper's own map. The view and the references it returns are therefore good only while the
 * wrapper lives.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/actions.h"

namespace kordo {

/// For those who would rather be called than poll: each method hears its action start, be performed and be canceled.
class IKordoControllerActions {
public:
  virtual ~IKordoControllerActions() = default;

  // These are pure, so a receiver has to define each one, with an empty body for an action it
  // doesn't care about. They pair one to one with the action members of KordoUniversalController;
  // a new action needs an entry here, a member there and an accessor on the view.
  virtual void OnMove(const ActionContext& context) = 0;
  virtual void OnPoint(const ActionContext& context) = 0;
  virtual void OnRotate(const ActionContext& context) = 0;
  virtual void OnFire(const ActionContext& context) = 0;
  virtual void OnWeaponChange(const ActionContext& context) = 0;
  virtual void OnPowerUpOn(const ActionContext& context) = 0;
  virtual void OnChangePowerUp(const ActionContext& context) = 0;
  virtual void OnSlidePowerUp(const ActionContext& context) = 0;
  virtual void OnPause(const ActionContext& context) = 0;
  virtual void OnMouseMove(const ActionContext& context) = 0;
};

// Declared ahead because KordoController() returns it by value. An incomplete type is enough to
// declare that function, but not to define it.
class KordoControllerActions;

/// One user's own copy of the game's gamepad, keyboard and mouse controls (data/input/actions.json).
class KordoUniversalController {
public:
  // A fresh value names no binding: the index is -1 and the action null, so test it before use.
  // The action is borrowed, not owned.
  struct FoundBinding {
    int index = -1;
    const Action* action = nullptr;
  };

  KordoUniversalController();

  KordoControllerActions KordoController();
  // Works on the whole asset, while Enable() of the view switches only the KordoController map.
  void Enable() { asset.enable(); }
  void Disable() { asset.disable(); }
  /// Ends the controller's work for good, ahead of its owner's end.
  void Dispose();

  Devices devices() const { return asset.devices(); }
  void setDevices(Devices devices) { asset.setDevices(devices); }
  const std::optional<ActionBinding>& bindingMask() const { return asset.bindingMask(); }
  void setBindingMask(const std::optional<ActionBinding>& mask) { asset.setBindingMask(mask); }
  const std::vector<std::string>& controlSchemes() const { return asset.controlSchemes(); }
  // Taken from the KordoController map, unlike the schemes, mask and devices above, which belong
  // to the asset.
  const std::vector<ActionBinding>& bindings() const { return m_KordoController.bindings(); }

  // With end(), lets a range-based for loop walk the map's actions.
  auto begin() const { return m_KordoController.actions().begin(); }
  auto end() const { return m_KordoController.actions().end(); }
  // Looks the id up here and then compares addresses, so an equal id is not enough: the very same
  // Action object has to come back.
  bool Contains(const Action& action) const { return FindAction(action.id()) == &action; }
  const Action* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
  FoundBinding FindBinding(const ActionBinding& mask) const;

private:
  // The view reads the private map and action references directly.
  friend class KordoControllerActions;

  void notify(const ActionContext& context);

  // Has to stay ahead of the map and the actions. Members are initialized in the order of their
  // declaration, and each reference below is looked up in the asset or in its map.
  ActionAsset asset;
  ActionMap& m_KordoController = asset.map("KordoController");
  // Plain pointers that own nothing; destroying the wrapper leaves the receivers alone.
  std::vector<IKordoControllerActions*> m_KordoControllerActionsCallbackInterfaces;
  const Action& m_KordoController_Move = m_KordoController.action("Move");
  const Action& m_KordoController_Point = m_KordoController.action("Point");
  const Action& m_KordoController_Rotate = m_KordoController.action("Rotate");
  const Action& m_KordoController_Fire = m_KordoController.action("Fire");
  const Action& m_KordoController_WeaponChange = m_KordoController.action("WeaponChange");
  const Action& m_KordoController_PowerUpOn = m_KordoController.action("PowerUpOn");
  const Action& m_KordoController_ChangePowerUp = m_KordoController.action("ChangePowerUp");
  const Action& m_KordoController_SlidePowerUp = m_KordoController.action("SlidePowerUp");
  const Action& m_KordoController_Pause = m_KordoController.action("Pause");
  const Action& m_KordoController_MouseMove = m_KordoController.action("MouseMove");
};

/// The controller's actions by name.
class KordoControllerActions {
public:
  // Kept as a pointer rather than a reference so that views can be copied and assigned.
  explicit KordoControllerActions(KordoUniversalController& wrapper) : m_Wrapper(&wrapper) {}

  const Action& Move() const { return m_Wrapper->m_KordoController_Move; }
  const Action& Point() const { return m_Wrapper->m_KordoController_Point; }
  const Action& Rotate() const { return m_Wrapper->m_KordoController_Rotate; }
  const Action& Fire() const { return m_Wrapper->m_KordoController_Fire; }
  const Action& WeaponChange() const { return m_Wrapper->m_KordoController_WeaponChange; }
  const Action& PowerUpOn() const { return m_Wrapper->m_KordoController_PowerUpOn; }
  const Action& ChangePowerUp() const { return m_Wrapper->m_KordoController_ChangePowerUp; }
  const Action& SlidePowerUp() const { return m_Wrapper->m_KordoController_SlidePowerUp; }
  const Action& Pause() const { return m_Wrapper->m_KordoController_Pause; }
  const Action& MouseMove() const { return m_Wrapper->m_KordoController_MouseMove; }

  // The view's constness covers only its pointer, so even a const or temporary view gives a map
  // that can be changed.
  ActionMap& Get() const { return m_Wrapper->m_KordoController; }
  // Lets the view be passed wherever an ActionMap& is expected.
  operator ActionMap&() const { return Get(); }
  void Enable() const { Get().enable(); }
  void Disable() const { Get().disable(); }
  bool enabled() const { return Get().enabled(); }

  /// A receiver must be removed before it dies.
  void AddCallbacks(IKordoControllerActions* receiver) const;
  void RemoveCallbacks(IKordoControllerActions* receiver) const { UnregisterCallbacks(receiver); }
  void SetCallbacks(IKordoControllerActions* receiver) const;

private:
  void UnregisterCallbacks(IKordoControllerActions* receiver) const;

  KordoUniversalController* m_Wrapper;
};

// Defined down here because the body needs the complete view class, and inline so that several
// source files can include the header.
inline KordoControllerActions KordoUniversalController::KordoController() { return KordoControllerActions(*this); }

}  // namespace kordo
