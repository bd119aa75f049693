/*
 * Opens the font files once through FreeType and takes advances, outlines and emoji pictures from
 * them. Letters are loaded unscaled and divided by the units per em, which gives lengths in font
 * sizes, while emoji come as colour pixels. All of it shares one set of faces, made on the first
 * call. A load overwrites its face's glyph slot, so each function takes what it needs from the
 * slot before another load.
 */
#include "engine/ui/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <unordered_map>
#include <utility>

#include "engine/base/Assets.h"

namespace vow {
namespace {

/// In the order of Font, and then the emoji.
constexpr std::array kFiles = {"fonts/Quicksand-Bold.ttf", "fonts/DancingScript-Bold.otf", "fonts/NotoColorEmoji.ttf"};
constexpr std::size_t kEmojiFile = 2;
constexpr int kCurveSteps = 5;

class Faces {
 public:
  Faces() {
    FT_Init_FreeType(&library_);
    for (std::size_t file = 0; file < kFiles.size(); ++file) {
      // A file that fails to open leaves its entry null, which IsOpen tests and Has and Load
      // respect.
      FT_New_Face(library_, AssetPath(kFiles[file]).c_str(), 0, &faces_[file]);
    }
    // Loads from this face take its first fixed bitmap size.
    if (faces_[kEmojiFile]) FT_Select_Size(faces_[kEmojiFile], 0);
  }
  // This also frees every face that was opened from the library.
  ~Faces() { FT_Done_FreeType(library_); }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;

  bool IsOpen(std::size_t file) const { return faces_[file] != nullptr; }
  bool Has(std::size_t file, char32_t code) const { return IsOpen(file) && FT_Get_Char_Index(faces_[file], code) != 0; }
  /// The face with the character in its glyph slot; null when it lacks it.
  FT_Face Load(std::size_t file, char32_t code, int flags) const {
    return Has(file, code) && FT_Load_Char(faces_[file], code, flags) == 0 ? faces_[file] : nullptr;
  }

  // One map for each letter font, indexed by Font; the emoji file has none. An empty value records
  // that the font lacks the character.
  std::array<std::unordered_map<char32_t, std::optional<float>>, kEmojiFile> advances;

 private:
  FT_Library library_ = nullptr;
  std::array<FT_Face, kFiles.size()> faces_{};
};

Faces& TheFaces() {
  static Faces faces;
  return faces;
}

/// Gathers an outline as FreeType walks it.
struct Pen {
  float scale = 1;
  Vec2 at{0};
  std::vector<OutlineEdge> edges;

  Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale; }
  // Adds an edge from the pen's old place to the new one and moves the pen there in one step.
  void LineTo(Vec2 point) { edges.push_back({std::exchange(at, point), point}); }

  // Serves lines, conics and cubics alike: the hull is the pen's place followed by the given
  // points. A line has a hull of two and takes a single step.
  template <class... Points>
  static int Curve(void* user, const Points*... controls) {
    Pen& pen = *static_cast<Pen*>(user);
    const std::array hull = {pen.at, pen.Point(controls)...};
    const int steps = hull.size() > 2 ? kCurveSteps : 1;
    // Covers the inner points only. The end is added after the loop from the hull itself, so that
    // it is exact and neighbouring edges meet; a curve becomes four inner points and the end,
    // hence five edges.
    for (int step = 1; step < steps; ++step) {
      auto points = hull;
      // Blends neighbours until one point is left, which lies on the curve (de Casteljau). For a
      // conic with x at 0, 10 and 0, step 1 of 5 gives 2 and 8, and then 3.2.
      for (std::size_t count = hull.size() - 1; count > 0; --count) {
        for (std::size_t i = 0; i < count; ++i) points[i] = Lerp(points[i], points[i + 1], float(step) / float(steps));
      }
      pen.LineTo(points[0]);
    }
    pen.LineTo(hull.back());
    return 0;
  }
};

}  // namespace

std::vector<std::string> MissingFontFiles() {
  std::vector<std::string> missing;
  for (std::size_t file = 0; file < kFiles.size(); ++file) {
    if (!TheFaces().IsOpen(file)) missing.push_back(AssetPath(kFiles[file]).string());
  }
  return missing;
}

std::optional<float> LetterAdvance(Font font, char32_t code) {
  // The entry is made empty before the font is asked, so a character that the font lacks is also
  // looked up only once.
  const auto [entry, isNew] = TheFaces().advances[std::size_t(font)].try_emplace(code);
  if (isNew) {
    if (const FT_Face face = TheFaces().Load(std::size_t(font), code, FT_LOAD_NO_SCALE)) {
      entry->second = float(face->glyph->advance.x) / float(face->units_per_EM);
    }
  }
  return entry->second;
}

std::vector<OutlineEdge> LetterOutline(Font font, char32_t code) {
  const FT_Face face = TheFaces().Load(std::size_t(font), code, FT_LOAD_NO_SCALE);
  if (!face) return {};
  using Point = const FT_Vector*;
  const FT_Outline_Funcs walk{
      .move_to =
          [](Point to, void* user) {
            Pen& pen = *static_cast<Pen*>(user);
            // Starting a contour moves the pen without an edge, so that separate contours stay
            // unjoined. FreeType closes each contour itself.
            pen.at = pen.Point(to);
            return 0;
          },
      .line_to = [](Point to, void* pen) { return Pen::Curve(pen, to); },
      .conic_to = [](Point control, Point to, void* pen) { return Pen::Curve(pen, control, to); },
      .cubic_to = [](Point first, Point second, Point to, void* pen) { return Pen::Curve(pen, first, second, to); }};
  Pen pen{.scale = 1.f / float(face->units_per_EM)};
  FT_Outline_Decompose(&face->glyph->outline, &walk, &pen);
  return pen.edges;
}

bool IsEmoji(char32_t code) {
  // The emoji font also lists digits and joiners, which it only uses in sequences.
  constexpr char32_t kJoiner = 0x200D;
  return code > 0x7F && code != kJoiner && TheFaces().Has(kEmojiFile, code);
}

Bitmap LoadEmoji(char32_t code) {
  const FT_Face face = TheFaces().Load(kEmojiFile, code, FT_LOAD_COLOR);
  // Only a four-byte colour bitmap can be read by the loop below; any other kind gives an empty
  // bitmap.
  if (!face || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  Bitmap emoji({bitmap.width, bitmap.rows});
  for (int y = 0; y < emoji.size.y; ++y) {
    for (int x = 0; x < emoji.size.x; ++x) {
      // Rows are stepped by the pitch, which counts bytes and may be more than four times the
      // width.
      const unsigned char* bgra = bitmap.buffer + y * bitmap.pitch + x * 4;
      // FreeType's top row goes to the highest y, so of 3 rows the first lands at y 2. Blue and
      // red change places.
      emoji.At(x, emoji.size.y - 1 - y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
    }
  }
  return emoji;
}

}  // namespace vow
