/*
 * Simulates and draws a simple particle emitter. Each late frame moves the living particles,
 * launches those that are owed and then removes the expired ones, while draw derives size, opacity
 * and picture from age alone. Particles live in world space, so they do not follow the object once
 * launched.
 */
#include "engine/graphics/particles.h"

#include "engine/graphics/draw_list.h"

namespace kordo {
namespace {

/// The last share of a particle's life, over which it fades.
constexpr float kFadingShare = 0.4f;

float drawFrom(Vec2 range) { return visualRandom().real(range.x, range.y); }
float drawAround(float spread) { return drawFrom({-spread / 2, spread / 2}); }

}  // namespace

void Particles::describe(Type<Particles>& type) {
  type.inherit<Drawable>();
  type.field("sprites", &Particles::sprites_);
  type.field("animate", &Particles::animate_);
  type.field("color", &Particles::color_);
  type.field("burst", &Particles::burst_);
  type.field("rate", &Particles::rate_);
  type.field("area", &Particles::area_);
  type.field("direction", &Particles::direction_);
  type.field("spread", &Particles::spread_);
  type.field("gravity", &Particles::gravity_);
  type.field("drag", &Particles::drag_);
  type.field("growth", &Particles::growth_);
  type.field("fade", &Particles::fade_);
  type.field("life", &Particles::life_);
  type.field("speed", &Particles::speed_);
  type.field("spin", &Particles::spin_);
  type.field("size", &Particles::size_);
}

void Particles::onEnable() {
  Drawable::onEnable();
  // Enabling again starts afresh, without the particles of the last time.
  particles_.clear();
  // The burst leaves with the first frame, when whoever spawned the object has finished placing it.
  owed_ = static_cast<float>(burst_);
}

void Particles::onLateFrame() {
  const float step = frameSeconds();
  for (Particle& particle : particles_) {
    // Dividing by the drag, instead of subtracting it, slows a particle without turning it round,
    // however long the frame. A drag of 2 over half a second halves the velocity.
    particle.velocity = (particle.velocity + gravity_ * step) / (1 + drag_ * step);
    particle.position += particle.velocity * step;
    particle.angle += particle.spin * step;
    particle.age += step;
  }
  // The fraction left over is carried on: a rate of 25 over 0.1 seconds owes 2.5, launches 2 and
  // keeps 0.5. Launching after the loop above leaves new particles at their starting point for
  // their first picture.
  for (owed_ += rate_ * step; owed_ >= 1; --owed_) particles_.push_back(launch());
  // Comes last, so that draw finds age below life. A particle with a life of zero goes at once and
  // never reaches the division there.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

Particles::Particle Particles::launch() const {
  const Affine& toWorld = object().toWorld();
  return {.position = toWorld.point({drawAround(area_.x), drawAround(area_.y)}),
          .velocity = toWorld.vector(directionAt(direction_ + drawAround(spread_))) * drawFrom(speed_),
          .angle = spin_ == Vec2(0) ? 0 : drawAround(360),
          .spin = drawFrom(spin_),
          .size = drawFrom(size_),
          .life = drawFrom(life_),
          .pick = drawFrom({0, 1})};
}

void Particles::draw(DrawList& list, const Affine& worldToScreen) const {
  if (sprites_.empty()) return;
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    // Animated particles step through the sprites as they age, while others keep the one picked at
    // launch. With 4 sprites, halfway through life gives index 2. The limit below catches a pick
    // of exactly 1.
    const float place = (animate_ ? progress : particle.pick) * static_cast<float>(sprites_.count());
    const float scale = particle.size * blend(1.f, growth_, progress) / kArtPixelsPerUnit;
    // Opacity is full until 0.6 of the life has passed, then falls evenly: at 0.8 it is 0.2 / 0.4
    // = 0.5.
    const float alpha = fade_ ? std::min(1.f, (1 - progress) / kFadingShare) : 1;
    list.add(SpriteCommand{sprites_[std::min(static_cast<int>(place), sprites_.count() - 1)],
                           worldToScreen * Affine::of(particle.position, particle.angle, Vec2(scale)),
                           color_.withAlpha(color_.a * alpha)});
  }
}

KORDO_COMPONENT(Particles);

}  // namespace kordo
