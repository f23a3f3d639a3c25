/*
 * Checks a picture's PNG coding, its size limits and its texture-style sampling. Pixels go from a
 * picture built in memory through EncodePng to bytes and back through DecodePng, and the result is
 * compared with the source. Damaged or oversized input has to end in an empty optional plus a
 * message in the error string. Sampling runs on the two-by-two Checker picture, whose four texels
 * differ in colour, so a wrong choice of texel shows at once.
 */
#include "platform/image/Picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// kClear is white under zero alpha: a round trip that multiplied colour by alpha would turn it
// black and fail the comparison.
const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 128},
    kClear{255, 255, 255, 0};

// A file that can't be opened yields an empty string, which then fails in the decoder and is
// reported by the caller's assertion.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Two columns by two rows: red green / blue clear.
Picture Checker() {
  Picture p(2, 2);
  p.SetPixel(0, 0, kRed);
  p.SetPixel(1, 0, kGreen);
  p.SetPixel(0, 1, kBlue);
  p.SetPixel(1, 1, kClear);
  return p;
}

}  // namespace

TEST(PictureTest, PngRoundTripKeepsEveryPixelAndAlpha) {
  // Width and height differ so that swapped axes would show, and the partly transparent fill makes
  // alpha count in the untouched pixels too.
  Picture p(5, 3, Rgba{10, 20, 30, 40});
  p.SetPixel(0, 0, kRed);
  p.SetPixel(4, 2, kBlue);
  p.SetPixel(2, 1, kClear);
  const uint64_t before = p.version();
  p.SetPixel(5, 0, kGreen);  // outside: ignored
  p.SetPixel(-1, 0, kGreen);
  EXPECT_EQ(p.version(), before);

  std::string error;
  const std::optional<std::string> png = p.EncodePng(&error);
  ASSERT_TRUE(png.has_value()) << error;
  const std::optional<Picture> back = Picture::DecodePng(*png, &error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(back->width(), 5);
  EXPECT_EQ(back->height(), 3);
  EXPECT_EQ(back->pixels(), p.pixels());
  EXPECT_EQ(back->GetPixel(4, 2), kBlue);

  // The game's own skin: 64 x 32, and the same after another round.
  const std::string file =
      std::string(BRUMORA_TEST_ASSETS) + "/resources/Sprites/Skins/default.png";
  const std::optional<Picture> skin = Picture::DecodePng(ReadFile(file), &error);
  ASSERT_TRUE(skin.has_value()) << error;
  EXPECT_EQ(skin->width(), 64);
  EXPECT_EQ(skin->height(), 32);
  EXPECT_EQ(Picture::DecodePng(*skin->EncodePng())->pixels(), skin->pixels());

  EXPECT_FALSE(Picture().EncodePng(&error).has_value());
}

TEST(PictureTest, BrokenPngGivesAnErrorNotACrash) {
  const std::string good = *Checker().EncodePng();
  std::string corrupt = good;
  // The PNG signature (8 bytes) and header chunk (25 bytes) end at byte 33, so starting at 40
  // leaves the size readable. The last 16 bytes, the 12-byte end chunk and the checksum before it,
  // stay as they were.
  for (size_t i = 40; i < corrupt.size() - 16; ++i) corrupt[i] = char(corrupt[i] ^ 0x5A);
  std::string huge = good;  // a header asking for 100000 x 100000 pixels
  // Width sits at bytes 16 to 19 and height at 20 to 23, high byte first: 0x000186A0 is 65536 +
  // 34304 + 160 = 100000.
  huge[16] = 0, huge[17] = 1, huge[18] = char(0x86), huge[19] = char(0xA0);
  huge[20] = 0, huge[21] = 1, huge[22] = char(0x86), huge[23] = char(0xA0);
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", "<html>404 Not Found</html>"},
      {"signature only", good.substr(0, 8)},
      {"cut in half", good.substr(0, good.size() / 2)},
      {"damaged data", corrupt},
      {"huge header", huge},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    // Fresh for each case, so a message from an earlier one can't pass for this one.
    std::string error;
    EXPECT_FALSE(Picture::DecodePng(bytes, &error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

TEST(PictureTest, SizeIsReadFromTheHeaderAndBoundsTheDecode) {
  const std::string wide = *Picture(64, 32).EncodePng();
  const std::string tall = *Picture(64, 64).EncodePng();
  ASSERT_TRUE(Picture::PngSize(wide));
  EXPECT_EQ(Picture::PngSize(wide)->width, 64);
  EXPECT_EQ(Picture::PngSize(wide)->height, 32);
  // Longer than the 33 bytes of signature and header chunk, so shortness can't be the reason for
  // the refusal.
  EXPECT_FALSE(Picture::PngSize("GIF89a and more than thirty-three bytes of it"));
  std::string error;
  EXPECT_TRUE(Picture::DecodePng(tall, 64, 64, &error)) << error;
  // The width meets its limit exactly, which is allowed; 64 rows against 32 is what fails.
  EXPECT_FALSE(Picture::DecodePng(tall, 64, 32, &error));
  EXPECT_NE(error.find("64 x 64 pixels is refused (at most 64 x 32)"), std::string::npos) << error;
  // The bound never goes above the absolute one.
  const std::string big = *Picture(Picture::kMaxSide + 1, 1).EncodePng();
  EXPECT_FALSE(Picture::DecodePng(big, 1 << 20, 1 << 20, &error));
}

TEST(PictureTest, SamplingHonoursFilterAndWrap) {
  struct Case {
    FilterMode filter;
    WrapMode wrap;
    float u, v;
    Rgba expected;
  };
  // Half of 255 is 127.5, so the blend has to round to 128 instead of cutting off to 127.
  const Rgba redGreen{128, 128, 0, 255};
  // Repeating keeps the fraction: u 1.2 becomes 0.2 (left column), -0.3 becomes 0.7 (right
  // column), and v -3.9 becomes 0.1 (top row). Texel centres lie at 0.25 and 0.75, so bilinear at
  // 0.5 mixes both halves equally, while at 0.25 it returns the texel itself.
  const Case cases[] = {
      {FilterMode::kPoint, WrapMode::kClamp, 0.1f, 0.1f, kRed},
      {FilterMode::kPoint, WrapMode::kClamp, 0.9f, 0.9f, kClear},
      {FilterMode::kPoint, WrapMode::kClamp, 1.2f, 0.1f, kGreen},
      {FilterMode::kPoint, WrapMode::kClamp, -0.3f, 0.1f, kRed},
      {FilterMode::kPoint, WrapMode::kRepeat, 1.2f, 0.1f, kRed},
      {FilterMode::kPoint, WrapMode::kRepeat, -0.3f, 0.1f, kGreen},
      {FilterMode::kPoint, WrapMode::kRepeat, 0.1f, 1.6f, kBlue},
      {FilterMode::kPoint, WrapMode::kRepeat, 0.1f, -3.9f, kRed},
      // Between texel centres; at the left edge the blend reaches across it
      // only when the picture repeats.
      {FilterMode::kBilinear, WrapMode::kClamp, 0.5f, 0.25f, redGreen},
      {FilterMode::kBilinear, WrapMode::kClamp, 0.0f, 0.25f, kRed},
      {FilterMode::kBilinear, WrapMode::kRepeat, 0.0f, 0.25f, redGreen},
      {FilterMode::kBilinear, WrapMode::kClamp, 0.25f, 0.25f, kRed},
  };
  Picture p = Checker();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << int(c.filter) << " " << int(c.wrap) << " " << c.u << "," << c.v);
    // Neighbouring cases often share filter and wrap, so the version has to move even when a
    // setter is given the value already in place.
    const uint64_t before = p.version();
    p.SetFilterMode(c.filter);
    p.SetWrapMode(c.wrap);
    EXPECT_NE(p.version(), before);  // the renderer sees the new settings
    EXPECT_EQ(p.Sample(c.u, c.v), c.expected);
  }
  p.SetWrapMode(WrapMode::kRepeat);
  // Column -1 wraps to 1 and row 2 to 0; clamped, the same call lands on column 0, row 1.
  EXPECT_EQ(p.GetPixel(-1, 2), kGreen);
  p.SetWrapMode(WrapMode::kClamp);
  EXPECT_EQ(p.GetPixel(-1, 2), kBlue);
}
