/*
 * Reads the names that a small piece of source code waits for and gives, and checks them against
 * the names that a game would supply. The vocabulary is learnt from both sample texts before the
 * second is read for names; the tests then vary the supplied names and the list of kept ones.
 * Expected line numbers refer to the sample text, so a line added to it shifts them.
 */
#include "rig/code_names.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace kordo::rig {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kTags = R"(
namespace kordo::tag {
inline constexpr Name Barril = "Barril";
inline constexpr Name OndaExpansiva = "OndaExpansiva";
}
)";

// A life bar that waits for a barrel's blast, as armour does, and a few other ways of waiting for names.
constexpr std::string_view kArmour = R"(
void tellAll(const List<ObjectRef>& objects, Name message);

class Bar : public Component {
  static constexpr Name kBody = "Body";

  void onTriggerEnter(Collider& other) override {
    const Name tag = other.tag();
    // child("Commented Out")
    if (tag == tag::OndaExpansiva) contador -= 100;
    if (other.name().isOneOf("Detector", kBody)) return;
    tellAll(cartel,
            "Explosion");
    object().child("Fire").send("Encender", 1);
    object().setTag(tag::Barril);
    object().setLayer(layers.number("Obstaculo"));
  }
};
)";

// Learning comes first because the samples declare what the reading relies on: the tag constants
// in one, `kBody` and `tellAll` in the other.
CodeNames read() {
  Vocabulary vocabulary = engineVocabulary();
  learnFrom(kTags, vocabulary);
  learnFrom(kArmour, vocabulary);
  CodeNames code;
  readCodeNames("src/heavy/bar.cpp", kArmour, vocabulary, code);
  return code;
}

// The layer that the sample sets is number 12, which is among the given layers below. Any other
// name gets -1.
int layerNumber(std::string_view layer) { return layer == "Obstaculo" ? 12 : -1; }

// The tag here is "Onda Expansiva", with a space, while the code compares with "OndaExpansiva".
// Such a near miss must not count as given.
GivenNames everythingButTheBlast() {
  return {.tags = {"Barril", "Onda Expansiva"},
          .layers = {12},
          .objects = {"Detector", "Body", "Fire"},
          .messages = {"Explosion", "Encender"}};
}

TEST(CodeNames, TheCodesComparisonsLookUpsAndSendsAreReadWithTheirLines) {
  const CodeNames code = read();
  std::vector<std::string> wanted;
  for (const NameUse& use : code.wanted) wanted.push_back(fmt::format("{}:{}", use.name, use.line));
  EXPECT_THAT(wanted,
              ElementsAre("OndaExpansiva:10", "Detector:11", "Body:11", "Explosion:13", "Fire:14", "Encender:14"));
  ASSERT_EQ(code.given.size(), 2u);
  EXPECT_EQ(code.given[0].name, "Barril");     // `setTag` gives, and does not wait.
  EXPECT_EQ(code.given[1].name, "Obstaculo");  // A layer set is a layer given.
}

TEST(CodeNames, ATagThatNothingGivesFailsWithFileAndLine) {
  const NameCheck check = checkCodeNames(read(), everythingButTheBlast(), {}, layerNumber);
  EXPECT_THAT(check.problems,
              ElementsAre("src/heavy/bar.cpp:10: the code waits for the tag \"OndaExpansiva\", but nothing gives it "
                          "to an object"));
  // "Barril" is missing here because the code sets that tag but never compares with it.
  EXPECT_THAT(check.waitedFor.at("tags"), ElementsAre("OndaExpansiva"));

  // Now the tag is given and a message withdrawn, which leaves exactly one problem and shows that
  // messages are checked as well as tags.
  GivenNames noneAnswer = everythingButTheBlast();
  noneAnswer.tags.insert("OndaExpansiva");
  noneAnswer.messages.erase("Explosion");
  const NameCheck unanswered = checkCodeNames(read(), noneAnswer, {}, layerNumber);
  ASSERT_EQ(unanswered.problems.size(), 1u);
  EXPECT_THAT(unanswered.problems[0], HasSubstr("bar.cpp:13: the code waits for the message \"Explosion\""));
}

// A kept name silences its problem and is listed with its reason. It becomes a problem itself once
// something gives the name, or once no code waits for it.
TEST(CodeNames, AKeptNameNeedsItsReasonToStayTrue) {
  const std::vector<KeptName> keep = {{NameKind::Tag, "OndaExpansiva", "no barrel yet"}};
  const NameCheck kept = checkCodeNames(read(), everythingButTheBlast(), keep, layerNumber);
  EXPECT_THAT(kept.problems, IsEmpty());
  EXPECT_THAT(kept.kept, ElementsAre("tag \"OndaExpansiva\": no barrel yet"));

  // With the blast's tag added, everything the code waits for is given, so the one problem left in
  // both checks below comes from the kept entry.
  GivenNames all = everythingButTheBlast();
  all.tags.insert("OndaExpansiva");
  EXPECT_THAT(checkCodeNames(read(), all, keep, layerNumber).problems, ElementsAre(HasSubstr("is given now")));
  const std::vector<KeptName> stale = {{NameKind::Object, "Gone", "once"}};
  EXPECT_THAT(checkCodeNames(read(), all, stale, layerNumber).problems,
              ElementsAre(HasSubstr("no code waits for it any more")));
}

}  // namespace
}  // namespace kordo::rig
