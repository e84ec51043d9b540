/*
 * Holds the store requests of the game and sends them on once the service has answered a sign-in.
 * Keyed calls go through request, which looks the key up and binds the id and the callback into an
 * operation; the two calls that open a store screen skip that step. Either way the operation joins
 * one queue, _pending, and a sign-in check follows, so operations start in the order in which they
 * came. The id maps are built once, in onCreate, from the inspector's lists.
 */
#include "services/achievement_manager.h"

#include "engine/store_services/game_service.h"

namespace kordo {

/// `[key, id]`
static void decode(const Data& data, Loader&, AchievementManager::IdPair& out) {
  if (data.items().size() != 2) data.fail("expected [key, id]");
  out = {data.items()[0].text(), data.items()[1].text()};
}

namespace {

constexpr double kUnlockedPercent = 100;

GameService& gameService() { return service<GameService>(); }

// An entry with an empty key is dropped. try_emplace leaves an existing key alone, so the first of
// two duplicates wins: {a, 1} and {a, 2} give a the id 1.
std::map<std::string, std::string> BuildDict(const List<AchievementManager::IdPair>& pairs) {
  std::map<std::string, std::string> ids;
  for (const auto& [key, id] : pairs) {
    if (!key.empty()) ids.try_emplace(key, id);
  }
  return ids;
}

}  // namespace

void AchievementManager::describe(Type<AchievementManager>& type) {
  type.field("achievementIds", &AchievementManager::achievementIds);
  type.field("leaderboardIds", &AchievementManager::leaderboardIds);
  type.field("eventIds", &AchievementManager::eventIds);
}

void AchievementManager::onCreate() {
  if (I) {
    setEnabled(false);
    return object().destroy();
  }
  I = this;
  object().keepAcrossScenes();
  _ach = BuildDict(achievementIds);
  _lbs = BuildDict(leaderboardIds);
  _evs = BuildDict(eventIds);
}

void AchievementManager::Unlock(const std::string& key, Callback callback) {
  request("Achievement", _ach, key, std::move(callback),
          [](const auto& id, const auto& done) { gameService().reportProgress(id, kUnlockedPercent, done); });
}

void AchievementManager::Increment(const std::string& key, int steps, Callback callback) {
  request("Achievement", _ach, key, std::move(callback),
          [steps](const auto& id, const auto& done) { gameService().incrementAchievement(id, steps, done); });
}

void AchievementManager::ReportScore(std::int64_t score, const std::string& key, Callback callback) {
  request("Leaderboard", _lbs, key, std::move(callback),
          [score](const auto& id, const auto& done) { gameService().reportScore(id, score, done); });
}

void AchievementManager::IncrementEvent(const std::string& key, std::uint32_t amount) {
  request("Event", _evs, key, {}, [amount](const auto& id, const auto&) { gameService().incrementEvent(id, amount); });
}

void AchievementManager::ShowAchievementsUI() {
  EnsureReady([] { gameService().showAchievements(); });
}

void AchievementManager::ShowLeaderboardUI(const std::string& key) {
  // The key is captured by copy because the operation may run long after the caller's string has
  // gone. contains must come first, as at() throws for a missing key.
  EnsureReady([this, key] { gameService().showLeaderboard(_lbs.contains(key) ? _lbs.at(key) : ""); });
}

void AchievementManager::request(std::string_view kind, const Ids& ids, const std::string& key, Callback callback,
                                 Request send) {
  // Calling an empty std::function throws, so a missing callback becomes one that does nothing,
  // and the code after this can call it untested.
  if (!callback) callback = [](bool) {};
  if (!ids.contains(key)) {
    logWarning("{} key '{}' no encontrado en el inspector.", kind, key);
    return callback(false);
  }
  EnsureReady(std::bind_front(std::move(send), ids.at(key), std::move(callback)));
}

void AchievementManager::EnsureReady(std::function<void()> operation) {
  _pending.push_back(std::move(operation));
  TryAuthenticate();
}

// Runs the queue within the caller's own call if the player is signed in. Otherwise it flushes
// when the sign-in reports, and ignores the result: after a refusal the operations still go to the
// service. A second report finds the queue empty and does nothing.
void AchievementManager::TryAuthenticate() {
  if (gameService().isSignedIn()) return FlushQueue();
  gameService().signIn(whileAlive(*this, [this](bool) { FlushQueue(); }));
}

void AchievementManager::FlushQueue() {
  while (!_pending.empty()) {
    // Each operation leaves the queue before it runs. One that queues another re-enters this loop,
    // and would otherwise meet itself at the front again.
    const std::function<void()> operation = std::move(_pending.front());
    _pending.pop_front();
    guarded(*this, operation);
  }
}

KORDO_COMPONENT(AchievementManager);

}  // namespace kordo
