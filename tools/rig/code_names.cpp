/*
 * Reads the game's C++ as tokens, gathers the names of tags, layers, objects and messages that it
 * waits for, and reports those that nothing gives. checkGameNames() goes over the sources twice:
 * learnFrom() first gathers constants and helper functions from all files, since a call in one may
 * rest on a declaration in another, and then a Reader for each file records the uses. Scenes,
 * templates, component types and the code itself supply the given names. checkCodeNames() compares
 * the two sides and excuses what kKept lists, as long as its entries still hold.
 */
#include "rig/code_names.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/failed_call.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/data_files.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace kordo::rig {
namespace {

// Names that code waits for and nothing gives, each for its reason. A name listed here that is given after all, or
// that the code no longer waits for, is a problem too, so that the list only ever holds what is true.
const std::vector<KeptName> kKept = {
    {NameKind::Tag, "TopeCameraDown", "a camera limit below the view; the camera only climbs, so no level lays one"},
    {NameKind::Tag, "LockCamera", "a zone that would stop the camera following sideways; no level wants one"},
    {NameKind::Tag, "TopeCamera", "the tombstones' spots shun a camera limit of that bare tag; ours carry their side"},
    {NameKind::Tag, "HelicopterNoFollow", "no level fences the helicopter in: it turns home by its own rules"},
    {NameKind::Tag, "Montania",
     "rock walls open to their barrel's \"ExplosionPuerta\" alone, so a rocket's blast need "
     "not know them"},
    {NameKind::Tag, "TargetGranadaNew", "Kordo's grenades go off on their own timing; no landing point is so tagged"},
    {NameKind::Tag, "Air", "open air fades rockets, by their tag; nothing else that flies is taken away there"},
    {NameKind::Tag, "RestosExplosion", "no wreck lies where a rocket might land"},
    {NameKind::Tag, "Caisa", "nothing is so tagged: a cow dies of the hero's touch alone"},
    {NameKind::Tag, "Respawn9", "every guard is given his guard point, so none looks one up"},
    {NameKind::Tag, "Cuchillo", "the game has no knife"},
    {NameKind::Object, "Performance Monitor", "a developer's overlay: neither it nor its switch is in any scene"},
    {NameKind::Object, "Bunker Left", "no bunker is named so: the chips of every bunker fly to its right"},
    {NameKind::Object, "Barca Atrezo 3",
     "every boat that a hero boards is named \"Barca Atrezo 2\", and that is enough"},
    {NameKind::Object, "Explosion Prefabs Bullet Tanque(Clone)", "no burst is so named: each one that times out goes"},
    {NameKind::Object, "Muro Torreta", "walls that TNT marks carry the tag \"Objetivo Tnt\" instead"},
    {NameKind::Object, "cruz Granadas", "the grenade-collider spawner is in no scene"},
    {NameKind::Object, "Enemy2 Durmiendo", "no sleeper lies the other way round"},
    {NameKind::Object, "Enemy Basic", "no soldier is named so: flee zones send every soldier \"Huir\""},
    {NameKind::Object, "Enemy Basic Prefbs(Clone)",
     "no spawner template is named so: troops stand in wrappers of their own"},
    {NameKind::Object, "Tramo 4 Montania", "no bridge barrel stands where its fire must be drawn over a cliff"},
    {NameKind::Message, "ComprobarTope", "the camera does not answer its triggers' reports: it follows by its limits"},
    {NameKind::Message, "topeCamaraLateral", "the same: a side limit in view stops the camera by contact instead"},
    {NameKind::Message, "BotonesXboxOn",
     "the old menu tells its camera of the gamepad; nothing there shows pad buttons"},
    {NameKind::Message, "BotonesXboxOff", "the same, for the keyboard"},
    {NameKind::Message, "VerificarAudio", "key O on the open pause menu says it, and nothing answers"},
    {NameKind::Message, "ParallaxMontaña", "the sun's zones tell the sun, which has nothing to change"},
    {NameKind::Message, "NoParallaxMontaña", "the same"},
};

// A Text holds its contents without the quotes. A Mark is a single character, so :: and == each
// come as two tokens, and the patterns below count on that.
struct Token {
  enum Kind { Word, Text, Mark } kind;
  std::string text;
  int line;
};

/// C++ as words, texts and single marks, without comments, numbers or preprocessor lines.
std::vector<Token> tokens(std::string_view source) {
  std::vector<Token> out;
  int line = 1;
  bool lineStart = true;
  for (std::size_t i = 0; i < source.size();) {
    const char c = source[i];
    // Past the end this gives a null character, so looking ahead near the end of a file needs no
    // check of its own.
    const auto next = [&](std::size_t at) { return at < source.size() ? source[at] : '\0'; };
    if (c == '\n') {
      ++line;
      ++i;
      lineStart = true;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#' && lineStart) {  // A preprocessor line, with its continuations.
      // Stops on the newline that ends the directive and leaves it to the main loop, which counts
      // it. Newlines after a backslash are passed over here, so they are counted here. The path of
      // an #include thus never turns up as a text.
      for (++i; i < source.size() && !(source[i] == '\n' && source[i - 1] != '\\'); ++i) line += source[i] == '\n';
      continue;
    }
    lineStart = false;
    if (c == '/' && next(i + 1) == '/') {
      while (i < source.size() && source[i] != '\n') ++i;
    } else if (c == '/' && next(i + 1) == '*') {
      // Newlines inside the comment must be counted, or the line numbers in later reports would be
      // too low.
      for (i += 2; i < source.size() && !(source[i] == '*' && next(i + 1) == '/'); ++i) line += source[i] == '\n';
      i += 2;
    } else if (c == 'R' && next(i + 1) == '"') {  // A raw text: nothing in it is a name that we look for.
      const std::size_t open = source.find('(', i);
      // The closing mark repeats the delimiter: a text opened by R"x( ends at )x" and not at a
      // plain quote.
      const std::string close = ")" + std::string(source.substr(i + 2, open - i - 2)) + "\"";
      const std::size_t end = source.find(close, open);
      for (std::size_t at = i; at < end; ++at) line += source[at] == '\n';
      i = end == std::string_view::npos ? source.size() : end + close.size();
    } else if (c == '"' || c == '\'') {
      std::string text;
      for (++i; i < source.size() && source[i] != c; ++i) {
        // The character after a backslash is taken as it is, so an escaped quote does not end the
        // text.
        if (source[i] == '\\') ++i;
        text += source[i];
      }
      ++i;
      // Character literals are read through to their end and dropped; otherwise the quote in '"'
      // would open a text.
      if (c == '\'') continue;
      // Comments and line breaks leave no token, so pieces on separate lines are joined too. The
      // joined text keeps the line of its first piece.
      if (!out.empty() && out.back().kind == Token::Text) {
        out.back().text += text;  // "a" "b" is one text.
      } else {
        out.push_back({Token::Text, text, line});
      }
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80) {
      std::string word;
      while (i < source.size() && (std::isalnum(static_cast<unsigned char>(source[i])) || source[i] == '_' ||
                                   static_cast<unsigned char>(source[i]) >= 0x80)) {
        word += source[i++];
      }
      out.push_back({Token::Word, word, line});
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      // The whole number goes, with its suffix and separators: the quote in 1'000 must not be
      // taken for the start of a character literal.
      while (i < source.size() &&
             (std::isalnum(static_cast<unsigned char>(source[i])) || source[i] == '.' || source[i] == '\'')) {
        ++i;
      }
    } else {
      out.push_back({Token::Mark, std::string(1, c), line});
      ++i;
    }
  }
  return out;
}

// A text never matches, so a bracket inside quotes is not mistaken for code. An index past the end
// is simply no match, which lets callers test a pattern without checking its length.
bool is(const std::vector<Token>& all, std::size_t at, std::string_view text) {
  return at < all.size() && all[at].kind != Token::Text && all[at].text == text;
}

using NameConstants = std::map<std::string, std::string, std::less<>>;

// Finds declarations such as constexpr Name kDoor = "Door", or the same with a brace in place of
// the equals sign. If a word is declared twice in the file, the first one stands.
NameConstants readNameConstants(const std::vector<Token>& all) {
  NameConstants out;
  for (std::size_t i = 1; i + 4 < all.size(); ++i) {
    const bool declared = is(all, i - 1, "constexpr") && is(all, i, "Name") && all[i + 1].kind == Token::Word &&
                          (is(all, i + 2, "=") || is(all, i + 2, "{")) && all[i + 3].kind == Token::Text;
    if (declared) out.try_emplace(all[i + 1].text, all[i + 3].text);
  }
  return out;
}

// Goes through one file's tokens once, from front to back, and adds the names it finds to the
// shared CodeNames. It keeps references to the vocabulary and to that output, so both must outlive
// it.
class Reader {
public:
  Reader(std::string_view file, std::string_view source, const Vocabulary& vocabulary, CodeNames& out)
      : file_(file),
        all_(tokens(source)),
        own_(readNameConstants(all_)),
        constants_(vocabulary.constants),
        helpers_(vocabulary.helpers),
        out_(out) {}

  void read() {
    for (std::size_t i = 0; i < all_.size(); ++i) {
      if (all_[i].kind != Token::Word) continue;
      if (is(all_, i + 1, ":") && is(all_, i + 2, ":") && all_[i].text == "tag" && i + 3 < all_.size()) {
        // A tag constant that is not given by `setTag` is compared with.
        if (given_.contains(i)) continue;
        if (const auto text = constant(all_[i + 3].text)) add(NameKind::Tag, *text, all_[i].line, false);
        continue;
      }
      // Handles a call without arguments. The brackets are at i + 1 and i + 2, so a comparison has
      // its equals signs at i + 3 and i + 4 and its operand at i + 5.
      if (is(all_, i + 1, "(") && is(all_, i + 2, ")") && !file_.starts_with("src/engine/")) {
        // `name() == "X"`, `tag().isOneOf(...)`. The engine compares only the words of its own data so.
        const std::string& what = all_[i].text;
        if (what != "name" && what != "tag") continue;
        const NameKind kind = what == "name" ? NameKind::Object : NameKind::Tag;
        if (is(all_, i + 3, "=") && is(all_, i + 4, "=") && i + 5 < all_.size()) {
          // One token is enough for a text or a constant. An operand written as tag::Constant is
          // picked up by the branch above when the loop reaches it.
          if (const auto text = single(i + 5, i + 6)) add(kind, *text, all_[i].line, false);
        } else if (is(all_, i + 3, ".") && is(all_, i + 4, "isOneOf") && is(all_, i + 5, "(")) {
          for (const auto& [from, to] : arguments(i + 5)) {
            if (const auto text = single(from, to)) add(kind, *text, all_[i].line, false);
          }
        }
        continue;
      }
      // The search goes on after a match, because a function may be listed several times, once for
      // each parameter that carries a name.
      for (const Helper& helper : helpers_) {
        if (all_[i].text != helper.call || !is(all_, i + 1, "(")) continue;
        const auto args = arguments(i + 1);
        for (int n = 0; n < static_cast<int>(args.size()); ++n) {
          // An argument of -1 stands for all of them, as with hasTag.
          if (helper.argument != -1 && n != helper.argument) continue;
          const auto [from, to] = args[static_cast<std::size_t>(n)];
          if (helper.gives) {
            // Marks these tokens before the loop gets to them, so that the constant in
            // setTag(tag::Bullet) is not then counted as one the code waits for.
            for (std::size_t at = from; at < to; ++at) given_.insert(at);
          }
          const auto text = single(from, to);
          // A name put together at run time cannot be read here and is passed over.
          if (!text) continue;
          if (helper.kind == NameKind::Object && helper.call == "descendant") {
            // A path names several objects: "Camp/Tower" asks for Camp and for Tower, each checked
            // by itself.
            std::stringstream path(*text);
            for (std::string part; std::getline(path, part, '/');) add(helper.kind, part, all_[from].line, false);
          } else {
            add(helper.kind, *text, all_[from].line, helper.gives || insideSetLayer(i));
          }
        }
      }
    }
  }

private:
  /// The spans of a call's arguments, from the index of its "(".
  std::vector<std::pair<std::size_t, std::size_t>> arguments(std::size_t open) const {
    // Each span runs from its first token to just past its last. For f(a, g(b, c)) there are two,
    // a and g(b, c), as the inner comma lies at depth 2. Empty brackets give none.
    std::vector<std::pair<std::size_t, std::size_t>> out;
    int depth = 0;
    std::size_t start = open + 1;
    for (std::size_t at = open; at < all_.size(); ++at) {
      // Texts and words are blanked, so that a comma or bracket within quotes neither splits an
      // argument nor changes the depth.
      const std::string& t = all_[at].kind == Token::Mark ? all_[at].text : "";
      if (t == "(" || t == "{" || t == "[") ++depth;
      if (t == ")" || t == "}" || t == "]") {
        if (--depth == 0) {
          if (at > start) out.emplace_back(start, at);
          break;
        }
      }
      if (t == "," && depth == 1) {
        out.emplace_back(start, at);
        start = at + 1;
      }
    }
    return out;
  }

  /// The name that an argument stands for, if it is written as "text", `Name("text")`, `kConstant` or `tag::Constant`.
  std::optional<std::string> single(std::size_t from, std::size_t to) const {
    if (to == from + 1 && all_[from].kind == Token::Text) return all_[from].text;
    if (to == from + 1 && all_[from].kind == Token::Word) return constant(all_[from].text);
    // Both of the longer forms are four tokens: Name, bracket, text, bracket; or tag, two colons
    // and the constant.
    if (to != from + 4) return std::nullopt;
    if (is(all_, from, "Name") && is(all_, from + 1, "(") && all_[from + 2].kind == Token::Text) {
      return all_[from + 2].text;
    }
    if (is(all_, from, "tag") && is(all_, from + 1, ":") && is(all_, from + 2, ":"))
      return constant(all_[from + 3].text);
    return std::nullopt;
  }

  std::optional<std::string> constant(const std::string& word) const {
    // The file's own constants come first, since two files may each declare the same word with a
    // different text.
    if (const auto own = own_.find(word); own != own_.end()) return own->second;
    if (const auto shared = constants_.find(word); shared != constants_.end()) return shared->second;
    return std::nullopt;
  }

  /// Whether a call stands in `setLayer(layers.number("X"))` or the like: a layer given, not asked for.
  bool insideSetLayer(std::size_t call) const {
    // Looks back over eight tokens at most, the call's own included. In
    // setLayer(layers.number("X")) the word setLayer stands four before number.
    constexpr std::size_t kReach = 8;
    for (std::size_t back = call; back > 0 && back + kReach > call; --back) {
      if (is(all_, back, "setLayer")) return true;
    }
    return false;
  }

  void add(NameKind kind, const std::string& name, int line, bool gives) {
    if (name.empty()) return;
    (gives ? out_.given : out_.wanted).push_back({kind, name, file_, line});
  }

  std::string file_;
  // Must stay declared ahead of own_, which is built from it: members are initialised in the order
  // of their declaration.
  std::vector<Token> all_;
  NameConstants own_;
  const NameConstants& constants_;
  const std::vector<Helper>& helpers_;
  CodeNames& out_;
  // Indices into all_ of the tokens that stand in the arguments of calls that give a name.
  std::set<std::size_t> given_;
};

// In the singular, for messages; checkCodeNames() adds an s for the headings of its lists.
std::string_view kindName(NameKind kind) {
  switch (kind) {
    case NameKind::Tag: return "tag";
    case NameKind::Layer: return "layer";
    case NameKind::Object: return "object name";
    case NameKind::Message: return "message";
  }
  return "";
}

// Takes the whole subtree. Layers are kept by number here, which is why checkCodeNames() needs a
// way to turn a layer's name into its number.
void collect(const Blueprint& object, const Layers& layers, GivenNames& given) {
  given.tags.insert(object.tag.str());
  given.objects.insert(object.name.str());
  given.layers.insert(object.layer);
  for (const Blueprint& child : object.children) collect(child, layers, given);
}

}  // namespace

Vocabulary engineVocabulary() {
  // Each entry holds the function's name, the kind of name it takes, the index of that argument
  // and, for the last three, that the call gives the name instead of waiting for it.
  return {.helpers = {
              {"send", NameKind::Message, 0},
              {"hasTag", NameKind::Tag, -1},
              {"findByTag", NameKind::Tag, 0},
              {"findAllByTag", NameKind::Tag, 0},
              {"child", NameKind::Object, 0},
              {"descendant", NameKind::Object, 0},
              {"findByName", NameKind::Object, 0},
              {"number", NameKind::Layer, 0},
              {"setTag", NameKind::Tag, 0, true},
              {"setName", NameKind::Object, 0, true},
              {"createObject", NameKind::Object, 0, true},
          }};
}

void learnFrom(std::string_view source, Vocabulary& vocabulary) {
  const std::vector<Token> all = tokens(source);
  // merge() leaves words that are already there, so among files that declare the same constant the
  // first one read decides. A Reader still prefers its own file's.
  vocabulary.constants.merge(readNameConstants(all));
  // A declaration `Word(..., Name message, ...)`: its calls pass a message on, or a tag.
  for (std::size_t i = 0; i + 1 < all.size(); ++i) {
    if (all[i].kind != Token::Word || !is(all, i + 1, "(")) continue;
    int argument = 0;
    int depth = 0;
    for (std::size_t at = i + 1; at < all.size(); ++at) {
      const std::string& t = all[at].kind == Token::Mark ? all[at].text : "";
      // Angle brackets count as well, so the comma in a parameter such as std::map<A, B> does not
      // move the argument index on.
      if (t == "(" || t == "{" || t == "[" || t == "<") ++depth;
      if (t == ")" || t == "}" || t == "]" || t == ">") {
        if (--depth == 0) break;
      }
      if (t == "," && depth == 1) ++argument;
      // The parameter's word must follow Name directly and lie outside any inner bracket. For
      // shout(int times, Name message) this records shout with argument 1, so that later calls are
      // checked for their second argument.
      if (t == ";" || depth > 1 || all[at].kind != Token::Word || !is(all, at - 1, "Name")) continue;
      const std::string& parameter = all[at].text;
      if (parameter != "message" && parameter != "tag") continue;
      const NameKind kind = parameter == "message" ? NameKind::Message : NameKind::Tag;
      // A function is often met twice, in its declaration and its definition; a second entry would
      // record each use twice.
      const bool known = std::ranges::any_of(vocabulary.helpers, [&](const Helper& helper) {
        return helper.call == all[i].text && helper.argument == argument;
      });
      if (!known) vocabulary.helpers.push_back({all[i].text, kind, argument});
    }
  }
}

void readCodeNames(std::string_view file, std::string_view source, const Vocabulary& vocabulary, CodeNames& out) {
  Reader(file, source, vocabulary, out).read();
}

// Sorts the names the code waits for into met, kept and problems. layerNumber must return a
// negative number for a layer that does not exist.
NameCheck checkCodeNames(const CodeNames& code, const GivenNames& given, const std::vector<KeptName>& keep,
                         int (*layerNumber)(std::string_view)) {
  NameCheck check;
  const auto givenByCode = [&](NameKind kind, std::string_view name) {
    return std::ranges::any_of(code.given, [&](const NameUse& use) { return use.kind == kind && use.name == name; });
  };
  const auto isGiven = [&](NameKind kind, std::string_view name) {
    switch (kind) {
      case NameKind::Tag: return given.tags.contains(name) || givenByCode(kind, name);
      case NameKind::Layer: {
        const int number = layerNumber(name);
        // A layer has to exist and also be in use, either by an object in the data or through a
        // setLayer call in the code.
        return number >= 0 && (given.layers.contains(number) || givenByCode(kind, name));
      }
      case NameKind::Object: {
        constexpr std::string_view kCopy = "(Clone)";  // What a spawned template is called.
        // The data knows a template by its plain name, so "Crate(Clone)" is looked up as "Crate".
        const std::string_view base = name.ends_with(kCopy) ? name.substr(0, name.size() - kCopy.size()) : name;
        return given.objects.contains(base) || givenByCode(kind, base);
      }
      case NameKind::Message: return given.messages.contains(name);
    }
    return false;
  };

  std::set<std::pair<NameKind, std::string>> seen;
  std::vector<const KeptName*> used;
  for (const NameUse& use : code.wanted) {
    // A name is judged once, at its first use, however many places wait for it, and the report
    // points to that place.
    if (!seen.emplace(use.kind, use.name).second) continue;
    check.waitedFor[fmt::format("{}s", kindName(use.kind))].insert(use.name);
    const auto kept =
        std::ranges::find_if(keep, [&](const KeptName& k) { return k.kind == use.kind && k.name == use.name; });
    const bool met = isGiven(use.kind, use.name);
    // A kept name that is met is a problem, since its entry has gone stale. One that is not met is
    // listed with its reason and passes.
    if (kept != keep.end()) {
      used.push_back(&*kept);
      if (met) {
        check.problems.push_back(fmt::format("{}:{}: the {} \"{}\" is kept as never given, but it is given now",
                                             use.file, use.line, kindName(use.kind), use.name));
      } else {
        check.kept.push_back(fmt::format("{} \"{}\": {}", kindName(use.kind), use.name, kept->reason));
      }
      continue;
    }
    if (met) continue;
    const std::string_view nobody = use.kind == NameKind::Message ? "no component answers it"
                                    : use.kind == NameKind::Layer ? "no object is on it"
                                                                  : "nothing gives it to an object";
    check.problems.push_back(fmt::format("{}:{}: the code waits for the {} \"{}\", but {}", use.file, use.line,
                                         kindName(use.kind), use.name, nobody));
  }
  for (const KeptName& k : keep) {
    // Entries are compared by address, so used must point into keep itself and not at copies.
    if (std::ranges::find(used, &k) == used.end()) {
      check.problems.push_back(fmt::format("the {} \"{}\" is kept as never given, but no code waits for it any more",
                                           kindName(k.kind), k.name));
    }
  }
  return check;
}

// The Layers and BlueprintLibrary services must be up before this is called. The sources are held
// in memory, as both passes read them.
NameCheck checkGameNames(const std::filesystem::path& sources) {
  std::vector<std::pair<std::string, std::string>> files;
  if (is_directory(sources)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // Paths are made to start with src/ and to use forward slashes on any platform; the Reader's
      // test for src/engine/ depends on both.
      files.emplace_back((std::filesystem::path("src") / relative(entry.path(), sources)).generic_string(), text.str());
    }
  }
  // Directories are listed in no set order. Sorting makes it repeatable which constant wins and
  // which use of a name is reported.
  std::ranges::sort(files);
  // Finding no code is reported as a problem, so that the check cannot pass without having read
  // anything.
  if (files.empty()) return {.problems = {"src: the game's code is not beside its data, so its names go unchecked"}};

  Vocabulary vocabulary = engineVocabulary();
  // This loop must finish before the next one starts: a Reader knows only the helpers and
  // constants learned so far.
  for (const auto& [file, text] : files) learnFrom(text, vocabulary);
  CodeNames code;
  for (const auto& [file, text] : files) readCodeNames(file, text, vocabulary, code);

  GivenNames given;
  const Layers& layers = service<Layers>();
  auto& library = service<BlueprintLibrary>();
  for (const Name scene : library.sceneNames()) {
    reportingProblems([&] {
      for (const Blueprint& object : library.scene(scene)) collect(object, layers, given);
    });
  }
  for (const std::string& name : dataFilesIn("templates")) {
    reportingProblems([&] {
      collect(*library.linkedTemplate(dataFile("templates/" + name + ".yaml").withText(name)), layers, given);
    });
  }
  for (const NameUse& use : code.wanted) {
    // Messages are settled the other way round: each one that the code sends is put to the
    // component types, and it is given if at least one of them has an answer to it.
    const auto answers = [&](const ComponentType* type) { return type->message(Name(use.name)) != nullptr; };
    if (use.kind == NameKind::Message && std::ranges::any_of(ComponentType::all(), answers)) {
      given.messages.insert(use.name);
    }
  }
  return checkCodeNames(code, given, kKept, [](std::string_view layer) {
    try {
      return service<Layers>().number(Name(layer));
    } catch (const FailedCall&) {
      // A layer that does not exist thus becomes one more reported problem, and the check goes on
      // to the remaining names.
      return -1;
    }
  });
}

}  // namespace kordo::rig
