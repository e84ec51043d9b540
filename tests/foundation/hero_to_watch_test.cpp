#include "foundation/state/hero_side.h"
#include "support/level_test.h"

namespace kordo {
namespace {

class HeroToWatch : public LevelTest {};

TEST_F(HeroToWatch, ThePartnerStandsForKordoOnlyInCoopWhileKordoIsDownAndHeIsNot) {
  const struct {
    bool coop, kordoDown, partnerDown, partnerWatched;
  } kCases[] = {
      {false, false, false, false}, {false, true, false, false}, {true, false, false, false},
      {true, false, true, false},   {true, true, true, false},   {true, true, false, true},
  };
  for (const auto& [coop, kordoDown, partnerDown, partnerWatched] : kCases) {
    SCOPED_TRACE(fmt::format("coop {}, Kordo down {}, partner down {}", coop, kordoDown, partnerDown));
    startLevel({.coop = coop});
    HeroState::_muerte = kordoDown;
    Hero2State::_muerte2 = partnerDown;
    const ObjectRef kordo = hero();
    const ObjectRef partnerBody = coop ? partner() : ObjectRef();
    EXPECT_EQ(partnerStandsForKordo(), partnerWatched);
    EXPECT_EQ(watchedHeroStands(), !kordoDown || partnerWatched);
    EXPECT_EQ(heroToWatch(), partnerWatched ? partnerBody : kordo);
    EXPECT_EQ(heroToWatch(tag::Caida), partnerWatched ? findByTag(tag::Caida2) : findByTag(tag::Caida));
    EXPECT_EQ(heroToWatch(tag::PlayerWeapon),
              partnerWatched ? partnerBody.child("Rifle2") : findByTag(tag::PlayerWeapon));
    // A part that an enemy was given stays his while Kordo is the one to watch.
    const ObjectRef named = add("{name: Named}");
    EXPECT_EQ(heroToWatch(named, tag::Player), partnerWatched ? partnerBody : named);
    EXPECT_TRUE(isHeroToWatch(tag::Player));
    EXPECT_EQ(isHeroToWatch(tag::Player2), partnerWatched);
    EXPECT_EQ(isHeroToWatch(tag::Caida2, tag::Caida), partnerWatched);
    EXPECT_FALSE(isHeroToWatch(tag::Caida2));
    EXPECT_EQ(isHeroToWatch(tag::Player2, tag::Detector), partnerWatched);
  }
}

}  // namespace
}  // namespace kordo
