/*
 * Fills the achievement and leaderboard screens from the local profile. Rows and cells look up
 * their id once, in onCreate, so a later change to the profile does not alter entries that already
 * exist. The frame closes a screen by destroying its own object.
 */
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/store_services/local_profile.h"

namespace kordo {
namespace {

/// The frame of the profile's two screens.
class StoreScreen : public Component {
public:
  static void describe(Type<StoreScreen>& type) { type.message("Close", &StoreScreen::Close); }

private:
  void onLateFrame() override {
    if (input().button("Cancel").down) Close();
  }

  void Close() { object().destroy(); }
};

/// What one entry of a screen shows of the profile.
class ProfileEntry : public Component {
public:
  static void describe(Type<ProfileEntry>& type) { type.field("id", &ProfileEntry::id); }

protected:
  // The cast to a reference throws std::bad_cast when the game service is another implementation,
  // so these entries need LocalProfile to be the one provided.
  static const LocalProfile& profile() { return dynamic_cast<LocalProfile&>(service<GameService>()); }

  std::string id;
};

class AchievementRow : public ProfileEntry {
public:
  static void describe(Type<AchievementRow>& type) {
    type.inherit<ProfileEntry>();
    type.field("medal", &AchievementRow::medal);
    type.field("lock", &AchievementRow::lock);
  }

private:
  static constexpr float kLockedOpacity = 0.6f;

  void onCreate() override {
    const bool unlocked = profile().isUnlocked(id);
    medal.setActive(unlocked);
    lock.setActive(!unlocked);
    for (const Ref<Text>& text : object().findAllInChildren<Text>()) text->setOpacity(unlocked ? 1 : kLockedOpacity);
  }

  ObjectRef medal;
  ObjectRef lock;
};

class LeaderboardCell : public ProfileEntry {
public:
  static void describe(Type<LeaderboardCell>& type) {
    type.inherit<ProfileEntry>();
    type.field("isTime", &LeaderboardCell::isTime);
    type.field("featuredColor", &LeaderboardCell::featuredColor);
  }

private:
  void onCreate() override {
    Text& text = get<Text>();
    if (id == profile().featuredLeaderboard()) text.setColor(featuredColor);
    // Without a stored score the text is left as it was.
    if (const std::optional<std::int64_t> best = profile().best(id)) {
      // Times are whole seconds: 125 becomes 2:05, and 3600 becomes 60:00, as there is no part for
      // hours.
      text.setText(isTime ? fmt::format("{}:{:02}", *best / 60, *best % 60) : std::to_string(*best));
    }
  }

  bool isTime = false;
  Color featuredColor;
};

KORDO_COMPONENT(StoreScreen);
KORDO_COMPONENT(AchievementRow);
KORDO_COMPONENT(LeaderboardCell);

}  // namespace

}  // namespace kordo
