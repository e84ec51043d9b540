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

TEST_F(HeroToWatch, AZoneKnowsWhetherTheHeroToWatchIsInside) {
  startLevel({.coop = true});
  HeroesInside zone;
  EXPECT_FALSE(zone.count(tag::Player, tag::Caida, 1));  // Neither hero's feet.
  EXPECT_TRUE(zone.count(tag::Caida2, tag::Caida, 1));
  EXPECT_FALSE(zone.watchedHeroInside());  // The partner came in while Kordo stood.
  HeroState::_muerte = true;
  EXPECT_TRUE(zone.watchedHeroInside());  // And now stands for him there.
  EXPECT_TRUE(zone.count(tag::Caida2, tag::Caida, -1));
  EXPECT_TRUE(zone.count(tag::Caida2, tag::Caida, -1));  // One exit too many counts for nothing.
  EXPECT_FALSE(zone.watchedHeroInside());
  EXPECT_TRUE(zone.count(tag::Caida, tag::Caida, 1));
  EXPECT_FALSE(zone.watchedHeroInside());  // Kordo's fallen body is not whom it waits for.
  HeroState::_muerte = false;
  EXPECT_TRUE(zone.watchedHeroInside());
  EXPECT_TRUE(zone.count(tag::Caida2, tag::Caida, 1));
  EXPECT_TRUE(zone.count(tag::Caida, tag::Caida, -1));
  EXPECT_FALSE(zone.watchedHeroInside());
}

}  // namespace
}  // namespace kordo
