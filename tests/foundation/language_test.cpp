/*
 * Checks that signs, texts and pictures show the language held in RunState::idioma. placeSigns()
 * lays out one object for each kind of switch, and the tests set the language before calling it.
 * What is shown is then read from the objects themselves, by their sprite ids, their texts or
 * whether they are active.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/state/run_state.h"
#include "support/game_test.h"

namespace kordo {
namespace {

class LanguageTest : public GameTest {
protected:
  // The three language signs and the English piece start inactive, so any that is found later was
  // switched on by its component.
  void placeSigns() {
    add(R"([{name: Es, active: false}, {name: En, active: false}, {name: Fr, active: false},
            {name: English Piece, active: false},
            {name: Signs, IdiomaPack: {cartel: [Es, En, Fr]}, IdiomaCarteles: {tramosIngles: [English Piece]}},
            {name: Prompt, Text: {}, IdiomaTexto: {}},
            {name: Notice, SpriteRenderer: {}, SpriteIdioma: {rotuloSprite: "heavy/fortress/notice_{es,en}", _Image: false}},
            {name: Title, Image: {}, ImagenIdioma: {spriteFondo: "store/consent/title_{es,en,fr}"}}])");
    step();
  }

  static std::string_view pictureOf(ObjectRef object) { return object.get<Image>().sprite().id(); }
};

// Most signs have a Spanish and an English picture, and French players read the English one. A few are drawn in all
// three languages, and the English pieces laid over Spanish signs are for English alone.
TEST_F(LanguageTest, EachSwitchShowsItsLanguageOrElseEnglish) {
  const struct {
    int language;
    Name pack;
    bool englishPieces;
    const char* prompt;
    const char* notice;
    const char* title;
  } cases[] = {
      {kSpanish, "Es", false, "PULSA DISPARO PARA INTENTAR LIBERARTE", "notice_es", "title_es"},
      {kEnglish, "En", true, "PRESS SHOOT BUTTON TO TRY ESCAPE", "notice_en", "title_en"},
      {kFrench, "Fr", false, "PRESS SHOOT BUTTON TO TRY ESCAPE", "notice_en", "title_fr"},
  };
  for (const auto& each : cases) {
    restart();
    RunState::idioma = each.language;
    placeSigns();
    // findByName() passes over inactive objects, so for French just Fr may be found, and neither
    // Es nor En.
    for (const Name pack : {Name("Es"), Name("En"), Name("Fr")}) EXPECT_EQ(bool(findByName(pack)), pack == each.pack);
    EXPECT_EQ(bool(findByName("English Piece")), each.englishPieces) << each.language;
    EXPECT_EQ(findByName("Prompt").get<Text>().text(), each.prompt);
    const auto& notice = findByName("Notice").get<SpriteRenderer>();
    // The notice is drawn for {es,en} alone, so French gives notice_en, while the title has its
    // own French picture.
    EXPECT_EQ(notice.sprite().id(), each.notice);
    EXPECT_TRUE(notice.isEnabled());
    EXPECT_EQ(pictureOf(findByName("Title")), each.title);
  }
}

TEST_F(LanguageTest, APictureShownAgainTakesTheLanguageChosenMeanwhile) {
  RunState::idioma = kFrench;
  placeSigns();
  const ObjectRef title = findByName("Title");
  RunState::idioma = kSpanish;
  // A change of language does not touch a picture that is already showing. It is read again when
  // the object is switched off and on.
  EXPECT_EQ(pictureOf(title), "title_fr");
  title.setActive(false);
  title.setActive(true);
  EXPECT_EQ(pictureOf(title), "title_es");
}

}  // namespace
}  // namespace kordo
