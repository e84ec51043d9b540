/*
 * Checks what the host answers under each set of rules, and which addresses it passes on to the
 * internet it was given.
 */
#include "engine/host/host.h"

#include "support/game_test.h"

namespace kordo {
namespace {

using HostTest = GameTest;

class FakeInternet : public Internet {
public:
  MOCK_METHOD(void, openInBrowser, (const std::string&), (override));
  MOCK_METHOD(std::optional<std::string>, fetch, (const std::string&), (override));
};

TEST_F(HostTest, AnswersByTheChosenRules) {
  constexpr Name kPcEdition = "store.feature.PC_EDITION";
  EXPECT_EQ(host().platform(), Platform::Android);
  EXPECT_THAT(host().systemFeature(kPcEdition), testing::FieldsAre(false, ""));
  host().useRules("store_pc");
  EXPECT_TRUE(host().systemFeature(kPcEdition).present);
  host().useRules("desktop");
  EXPECT_EQ(host().platform(), Platform::Linux);
  // Under the desktop rules the feature is absent as well, but unlike on Android the answer comes
  // with a text.
  EXPECT_THAT(host().systemFeature(kPcEdition), testing::FieldsAre(false, testing::Ne("")));
}

TEST_F(HostTest, OnlyWebAddressesLeaveTheGame) {
  // A strict mock fails the test on any call not expected, so a refused address must not reach it,
  // by fetch either.
  auto internet = std::make_unique<testing::StrictMock<FakeInternet>>();
  EXPECT_CALL(*internet, openInBrowser("https://example.org"));
  host().attach(std::move(internet));

  for (const char* url : {"https://example.org", "file:///etc/passwd", "--help", ""}) host().openInBrowser(url);
  EXPECT_FALSE(host().fetch("file:///etc/passwd"));
  // Each refused address is reported once, the fetch included.
  EXPECT_THAT(takeErrors(), testing::SizeIs(4));
}

}  // namespace
}  // namespace kordo
