#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundation/switches.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

// An animation event only reaches its own object. These pass it on to others. Those with a number come in pairs so that
// one object can relay two different events.

/// Sends each object its message.
class MessageRelay : public Component {
public:
  static void describe(Type<MessageRelay>& type) {
    type.field("objeto", &MessageRelay::objeto);
    type.field("metodoName", &MessageRelay::metodoName);
  }

protected:
  void relay() {
    for (int i = 0; i < objeto.count(); ++i) objeto[i].send(metodoName[i]);
  }

private:
  List<ObjectRef> objeto;
  List<Name> metodoName;
};

/// Sets each active animator's trigger.
class TriggerRelay : public Component {
public:
  static void describe(Type<TriggerRelay>& type) {
    type.field("objetoAnimador", &TriggerRelay::objetoAnimador);
    type.field("variableName", &TriggerRelay::variableName);
  }

protected:
  void relay() {
    for (int i = 0; i < objetoAnimador.count(); ++i) {
      if (objetoAnimador[i]->object().isActive()) objetoAnimador[i]->setTrigger(variableName[i]);
    }
  }

private:
  List<Ref<Animator>> objetoAnimador;
  List<Name> variableName;
};

template <class Relay, const Name& event>
class RelayOf : public Relay {
public:
  static void describe(Type<RelayOf>& type) {
    type.template inherit<Relay>();
    type.message(event, &RelayOf::relay);
  }
};

constexpr Name kMensaje1 = "Mensaje1";
constexpr Name kMensaje2 = "Mensaje2";
constexpr Name kTrigger1On = "Trigger1On";
constexpr Name kTrigger2On = "Trigger2On";
using EventMensaje1 = RelayOf<MessageRelay, kMensaje1>;
using EventMensaje2 = RelayOf<MessageRelay, kMensaje2>;
using EventTriggerOn1 = RelayOf<TriggerRelay, kTrigger1On>;
using EventTriggerOn2 = RelayOf<TriggerRelay, kTrigger2On>;

/// Switches objects on and off.
class EventObjetoOnOff1 : public Component {
public:
  static void describe(Type<EventObjetoOnOff1>& type) {
    type.field("objeto", &EventObjetoOnOff1::objeto);
    type.message("ObjetoOn1", [](EventObjetoOnOff1& self) { setAllActive(self.objeto, true); });
    type.message("ObjetoOff1", [](EventObjetoOnOff1& self) { setAllActive(self.objeto, false); });
  }

private:
  List<ObjectRef> objeto;
};

/// Sets and clears each animator's flag.
class EventAnimadorBool : public Component {
public:
  static void describe(Type<EventAnimadorBool>& type) {
    type.field("animador", &EventAnimadorBool::animador);
    type.field("parametroName", &EventAnimadorBool::parametroName);
    type.message("Animador01True", [](EventAnimadorBool& self) { self.setAll(true); });
    type.message("Animador01False", [](EventAnimadorBool& self) { self.setAll(false); });
  }

private:
  void setAll(bool value) {
    for (int i = 0; i < animador.count(); ++i) animador[i]->setBool(parametroName[i], value);
  }

  List<Ref<Animator>> animador;
  List<Name> parametroName;
};

/// Destroys its parent when the hero gets here.
class DestruirObjeto : public Component {
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Caida)) object().parent().destroy();
  }
};

/// Lets another object mark this one as finished.
class CambiarTag : public Component {
public:
  static void describe(Type<CambiarTag>& type) {
    type.message("Cambiar", [](CambiarTag& self) { self.object().setTag(tag::Finish); });
    type.ignore("PermisoGranada");
  }
};

KORDO_COMPONENT(EventMensaje1);
KORDO_COMPONENT(EventMensaje2);
KORDO_COMPONENT(EventTriggerOn1);
KORDO_COMPONENT(EventTriggerOn2);
KORDO_COMPONENT(EventObjetoOnOff1);
KORDO_COMPONENT(EventAnimadorBool);
KORDO_COMPONENT(DestruirObjeto);
KORDO_COMPONENT(CambiarTag);

}  // namespace

}  // namespace kordo
