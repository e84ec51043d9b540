/*
 * Turns a lettering into a bitmap with SDL_ttf. Letterer::letter picks the bold or the regular
 * face, has layOut settle the lines and the font size, and stamps the lines onto the picture: in
 * one pass, or in three when there is an outline. Size and outline are state of the Typeface,
 * which serves one lettering after another. So layOut has to come first: it leaves the face at the
 * chosen size with the outline off, and the ascent and the drawing rely on that.
 */
#include "platform/drawing/letterer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kordo {

/// One font file, at a size that can be changed.
class Typeface {
public:
  // TTF_Init keeps a count, so each Typeface pairs its own call with one TTF_Quit. The size of 1
  // only holds until setSize.
  explicit Typeface(const std::filesystem::path& file) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    font_ = TTF_OpenFont(file.c_str(), 1);
    if (font_ == nullptr) {
      // The destructor does not run when a constructor throws, so the count is evened out here.
      TTF_Quit();
      throw std::runtime_error("Cannot open the font " + file.string());
    }
    TTF_SetFontHinting(font_, TTF_HINTING_NONE);
  }
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  void setSize(float pixels) {
    // Sizes are whole points, so a low resolution makes each point a fraction of a pixel.
    constexpr int kPointsPerPixel = 8;
    // At 72 / 8 = 9 dots per inch a point is 1/8 pixel: 20.3 pixels become 162 points, which is
    // 20.25 pixels. The least is 8 points, or one pixel.
    constexpr unsigned kDotsPerInch = 72 / kPointsPerPixel;
    // An outline left on by draw would be counted in the widths measured next.
    TTF_SetFontOutline(font_, 0);
    TTF_SetFontSizeDPI(font_, std::max(kPointsPerPixel, static_cast<int>(pixels * kPointsPerPixel)), kDotsPerInch,
                       kDotsPerInch);
  }

  int ascent() const { return TTF_FontAscent(font_); }

  int widthOf(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(font_, text.c_str(), &width, nullptr);
    return width;
  }

  /// The letters or, with a `rim`, a line reaching that many pixels to both sides of their edge.
  Bitmap draw(const std::string& text, Color color, int rim) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0F, 1.0F) * 255); };
    TTF_SetFontOutline(font_, rim);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(font_, text.c_str(), {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}),
        &SDL_FreeSurface);
    return surface ? bitmapFrom(*surface) : Bitmap{};
  }

private:
  TTF_Font* font_ = nullptr;
};

namespace {

// As shares of the font size.
constexpr float kLineHeight = 1.15F;
constexpr float kBaseline = 0.92F;  // Centres the capitals in their line.
constexpr float kOverhang = 0.3F;   // Accents and tails reach outside their line.
constexpr float kSwell = 0.022F;    // Letters inside an outline look thin unless they are fattened.

constexpr float kShrinkStep = 0.94F;
constexpr float kSmallestShare = 0.4F;

struct Line {
  std::string text;
  int width = 0;
};

struct Block {
  std::vector<Line> lines;
  float fontSize = 0;
  Vec2 size{0};
};

// Puts as many words on a line as fit. A word wider than `room` gets a line to itself and is not
// broken. Runs of blanks become one space, and an empty paragraph still adds an empty line, so
// blank lines in the text survive.
void wrapParagraph(const Typeface& face, const std::string& paragraph, float room, std::vector<Line>& lines) {
  std::istringstream words(paragraph);
  std::string line;
  for (std::string word; words >> word;) {
    std::string longer = line.empty() ? word : line + ' ' + word;
    if (!line.empty() && static_cast<float>(face.widthOf(longer)) > room) {
      lines.push_back({line, face.widthOf(line)});
      longer = word;
    }
    line = longer;
  }
  lines.push_back({line, face.widthOf(line)});
}

Block breakLines(Typeface& face, const Lettering& lettering, float fontSize, float room) {
  face.setSize(fontSize);
  Block block{{}, fontSize};
  std::istringstream paragraphs(lettering.text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    if (lettering.wrap) {
      wrapParagraph(face, paragraph, room, block.lines);
    } else {
      block.lines.push_back({paragraph, face.widthOf(paragraph)});
    }
  }
  for (const Line& line : block.lines) block.size.x = std::max(block.size.x, static_cast<float>(line.width));
  // Three lines at size 20 take 3 * 20 * 1.15 = 69 pixels. Empty text has no lines, hence no
  // height.
  block.size.y = static_cast<float>(block.lines.size()) * fontSize * kLineHeight;
  return block;
}

// Breaks the lines anew at each smaller size, since more words may then fit on a line. After at
// most 15 steps the size is about 0.395 of the wanted one and the loop ends, so even a shrunk
// block can be larger than its box.
Block layOut(Typeface& face, const Lettering& lettering, float scale) {
  const Vec2 room = lettering.box * scale;
  const float wanted = lettering.size * scale;
  Block block = breakLines(face, lettering, wanted, room.x);
  while (lettering.shrink && (block.size.x > room.x || block.size.y > room.y) &&
         block.fontSize > wanted * kSmallestShare) {
    block = breakLines(face, lettering, block.fontSize * kShrinkStep, room.x);
  }
  return block;
}

// Both loops skip what falls outside the target: with `left` at -3, the first column read from the
// source is 3.
void stamp(Bitmap& target, const Bitmap& source, int left, int top) {
  for (int y = std::max(0, -top); y < std::min(source.height, target.height - top); ++y) {
    Pixel* row = target.row(top + y);
    for (int x = std::max(0, -left); x < std::min(source.width, target.width - left); ++x) {
      row[left + x] = over(source.row(y)[x], row[left + x]);
    }
  }
}

int whole(float pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

Letterer::Letterer(const std::filesystem::path& fontFolder)
    : bold_(std::make_unique<Typeface>(fontFolder / "bold.otf")),
      regular_(std::make_unique<Typeface>(fontFolder / "regular.otf")) {}

Letterer::~Letterer() = default;

Bitmap Letterer::letter(const Lettering& lettering, float scale) {
  Typeface& face = lettering.bold ? *bold_ : *regular_;
  const Block block = layOut(face, lettering, scale);
  const int ascent = face.ascent();
  const int rim = whole(lettering.outlineWidth * scale);
  // With size 20 and a rim of 2 the margin is 2 + 6 = 8, so a block of 100 by 23 gets a picture of
  // 116 by 39.
  const int margin = rim + whole(block.fontSize * kOverhang);

  Bitmap picture(whole(block.size.x) + 2 * margin, whole(block.size.y) + 2 * margin);
  const Vec2 spare = (lettering.box * scale - block.size) * lettering.align;
  // The box's lower left corner, seen from the picture's top left. A block 100 wide, centred in a
  // box of 200, has 50 to spare on the left; with a margin of 8 the anchor's x is -42, outside the
  // picture.
  picture.anchor = Vec2(-spare.x, block.size.y + spare.y) + static_cast<float>(margin);

  const auto paint = [&](Color color, int reach) {
    float baseline = block.fontSize * kBaseline;
    for (const Line& line : block.lines) {
      const int indent = whole((block.size.x - static_cast<float>(line.width)) * lettering.align.x);
      // An outlined line comes out `reach` pixels larger on each side. Moving it back by that much
      // keeps the passes on top of each other.
      stamp(picture, face.draw(line.text, color, reach), margin + indent - reach,
            margin + whole(baseline) - ascent - reach);
      baseline += block.fontSize * kLineHeight;
    }
  };
  if (rim > 0) {
    paint(lettering.outlineColor, rim);
    paint(lettering.color, whole(block.fontSize * kSwell));
  }
  // The passes before this one only draw a band along the letters' edges. This one fills the
  // inside, and has to come last to cover the inner half of the outline.
  paint(lettering.color, 0);
  return picture;
}

}  // namespace kordo
