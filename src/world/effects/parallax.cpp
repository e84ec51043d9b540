#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Keeps level with the hero, as the sun does.
class SolParallax : public Component {
public:
  static void describe(Type<SolParallax>& type) { type.field("distanciaCamara", &SolParallax::distanciaCamara); }

  void onFrame() override {
    if (!player) player = findByTag(tag::Player);
    if (player) object().setPosition({position().x, player.position().y + distanciaCamara});
  }

private:
  float distanciaCamara = 1.6f;

  ObjectRef player;
};

/// A zone that tells the sun when something comes and goes.
class SunZone : public Component {
public:
  SunZone(Name watched, Name message, bool onEntering) : watched(watched), message(message), onEntering(onEntering) {}

  static void describe(Type<SunZone>& type) { type.field("sol", &SunZone::sol); }

  void onTriggerEnter(Collider& other) override { tell(other, onEntering); }
  void onTriggerExit(Collider& other) override { tell(other, !onEntering); }

private:
  void tell(const Collider& other, bool news) const {
    if (other.hasTag(watched)) sol.send(message, news);
  }

  Name watched;
  Name message;
  bool onEntering;
  ObjectRef sol;
};

/// Where the sun is over the mountains.
class ZonaParallax : public SunZone {
public:
  ZonaParallax() : SunZone(tag::Sol, "ParallaxMontaña", true) {}
};

/// Where the hero is in the mountains.
class ZonaNoParallax : public SunZone {
public:
  ZonaNoParallax() : SunZone(tag::Caida, "NoParallaxMontaña", false) {}
};

/// Switches the far view on when the hero comes near it.
class ControlParallaxOn : public Component {
public:
  static void describe(Type<ControlParallaxOn>& type) {
    type.field("camaraParallax", &ControlParallaxOn::camaraParallax);
    type.field("parallax", &ControlParallaxOn::parallax);
  }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida)) return;
    camaraParallax.setActive(true);
    parallax.setActive(true);
  }

private:
  ObjectRef camaraParallax;
  ObjectRef parallax;
};

/// A drop, over which the helicopter casts no shadow.
class SombraHelicopteroParallax : public Component {
public:
  void onTriggerEnter(Collider& other) override { showShadow(other, false); }
  void onTriggerExit(Collider& other) override { showShadow(other, true); }

private:
  static void showShadow(const Collider& other, bool shown) {
    if (!other.hasTag(tag::SombraHelicoptero)) return;
    other.object().parent().childAt(1).get<SpriteRenderer>().setEnabled(shown);
  }
};

/// The land that rushes past the train: stretches that go round and round.
class MovimientoFondoNivel5 : public Component {
public:
  static void describe(Type<MovimientoFondoNivel5>& type) {
    type.field("puntoInicio", &MovimientoFondoNivel5::puntoInicio);
    type.field("puntoFinal", &MovimientoFondoNivel5::puntoFinal);
    type.field("tramo", &MovimientoFondoNivel5::tramo);
    type.field("speed", &MovimientoFondoNivel5::speed);
  }

  void onPhysicsStep() override {
    for (const ObjectRef& stretch : tramo) {
      stretch.setPosition(moveTowards(stretch.position(), puntoFinal.position(), speed * frameSeconds()));
    }
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::TramoNivel5)) other.object().setPosition(puntoInicio.position());
  }

private:
  ObjectRef puntoInicio;
  ObjectRef puntoFinal;
  List<ObjectRef> tramo;
  float speed = 2;
};

KORDO_COMPONENT(SolParallax);
KORDO_COMPONENT(ZonaParallax);
KORDO_COMPONENT(ZonaNoParallax);
KORDO_COMPONENT(ControlParallaxOn);
KORDO_COMPONENT(SombraHelicopteroParallax);
KORDO_COMPONENT(MovimientoFondoNivel5);

}  // namespace
}  // namespace kordo
