// Colour maths: HLS conversions in byte and double forms, transforms, pixel alpha.
#include "ZeltControlDraw.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The three parts are shifted without masking, so each must lie in 0 to 255; a larger value would
// spill into the next part. Hue takes the low byte, luminance the second and saturation the third:
// Packed(21, 127, 255) gives 0xFF7F15.
DWORD Packed(int hue, int lum, int sat)
{
    return static_cast<DWORD>(hue) | (static_cast<DWORD>(lum) << 8) | (static_cast<DWORD>(sat) << 16);
}

// One colour with its expected result in each direction. The way back is stored separately because
// the packed bytes drop fractions: pure red has luminance 127.5, kept as 127, and twice 127 gives
// a red of 254 instead of 255.
struct RgbHlsCase
{
    COLORREF rgb;
    DWORD hls;
    COLORREF back; // HLStoRGB of the packed value
};

// Hue 360 of pure red stays 360 (only values above 360 wrap) and packs as 255.
const RgbHlsCase kRgbHls[] = {
    {RGB(128, 128, 128), Packed(0, 128, 0), RGB(128, 128, 128)},
    {RGB(255, 255, 255), Packed(0, 255, 0), RGB(255, 255, 255)},
    {RGB(0, 0, 0), Packed(0, 0, 0), RGB(0, 0, 0)},
    {RGB(255, 0, 0), Packed(255, 127, 255), RGB(254, 0, 0)},
    {RGB(0, 255, 0), Packed(85, 127, 255), RGB(0, 254, 0)},
    {RGB(0, 0, 255), Packed(170, 127, 255), RGB(0, 0, 254)},
    {RGB(255, 128, 0), Packed(21, 127, 255), RGB(254, 125, 0)},
    {RGB(10, 200, 90), Packed(102, 105, 230), RGB(10, 199, 86)},
    {RGB(51, 153, 255), Packed(148, 153, 255), RGB(51, 156, 255)},
    {RGB(236, 233, 216), Packed(36, 226, 87), RGB(235, 232, 216)},
};

// Sums the absolute differences of the three channels. The byte values are promoted to int before
// the subtraction, so a negative difference survives until abs. RGB(255, 128, 0) against RGB(254,
// 125, 0) gives 1 + 3 + 0 = 4.
int ChannelDistance(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

} // namespace

// The way back starts from the table's packed value, not from the result of the first call, so an
// error in one conversion does not show up as a failure of the other.
TEST(ControlDraw, ByteHlsTable)
{
    for (const RgbHlsCase& c : kRgbHls) {
        // The trace names the colour in hex, where a COLORREF has red in its lowest byte: pure red
        // prints as ff and pure blue as ff0000.
        SCOPED_TRACE(testing::Message() << std::hex << c.rgb);
        EXPECT_EQ(CZeltControlDraw::RGBtoHLS(c.rgb), c.hls);
        EXPECT_EQ(CZeltControlDraw::HLStoRGB(c.hls), c.back);
    }
}

// Packed values that need not come from a colour. For (170, 200, 100) the standard formulas give
// an upper level of about 221.6 and a lower one of about 178.4; both are truncated, and hue 170,
// which is 240 degrees, puts the upper one in blue.
TEST(ControlDraw, HlsToRgbOfChosenValues)
{
    const struct
    {
        DWORD hls;
        COLORREF rgb;
    } cases[] = {
        {Packed(0, 127, 255), RGB(254, 0, 0)},
        {Packed(0, 128, 255), RGB(254, 1, 1)}, // luminance above one half
        {Packed(170, 200, 100), RGB(178, 178, 221)},
        {Packed(30, 60, 200), RGB(107, 79, 12)},
        {Packed(99, 77, 0), RGB(77, 77, 77)}, // no saturation: grey of the luminance
    };
    for (const auto& c : cases)
        EXPECT_EQ(CZeltControlDraw::HLStoRGB(c.hls), c.rgb) << std::hex << c.hls;
}

// The hue is in degrees and the result is a channel value scaled to 255 and truncated. At 30 the
// rise is half done: 0.2 + 0.6 * 30 / 60 = 0.5, and 127.5 becomes 127.
TEST(ControlDraw, HueToRgbWrapsAndPiecewise)
{
    // m1 0.2, m2 0.8: rising below 60, m2 to 180, falling to 240, m1 after.
    EXPECT_EQ(CZeltControlDraw::HueToRGB(0.2f, 0.8f, 30.0f), 127);
    EXPECT_EQ(CZeltControlDraw::HueToRGB(0.2f, 0.8f, 120.0f), 204);
    // The falling part mirrors the rise: (240 - 210) / 60 is again one half, so the value is the
    // same as at 30.
    EXPECT_EQ(CZeltControlDraw::HueToRGB(0.2f, 0.8f, 210.0f), 127);
    EXPECT_EQ(CZeltControlDraw::HueToRGB(0.2f, 0.8f, 300.0f), 51);
    EXPECT_EQ(CZeltControlDraw::HueToRGB(0.2f, 0.8f, 390.0f), 127);  // 30 after wrapping
    EXPECT_EQ(CZeltControlDraw::HueToRGB(0.2f, 0.8f, -240.0f), 204); // 120 after wrapping
}

// The second argument changes luminance and the third saturation, both in percent. With both at
// zero the colour still passes through rounded values, so a small distance is allowed; the byte
// table's own round trips differ by at most 5, well below the limit of 12.
TEST(ControlDraw, HlsTransformRoundTripsAndMoves)
{
    for (const RgbHlsCase& c : kRgbHls)
        EXPECT_LE(ChannelDistance(CZeltControlDraw::HLSTransform(c.rgb, 0, 0), c.rgb), 12) << std::hex << c.rgb;
    // The flat glyph fills of a highlight colour.
    EXPECT_EQ(CZeltControlDraw::HLSTransform(RGB(51, 153, 255), 70, -57), RGB(210, 224, 237));
    // The expected colours fit a positive percentage closing that share of the gap to 255 and a
    // negative one taking that share off the value. Here luminance 153 gains half of 102 and
    // becomes 204, while saturation 255 drops to about half.
    EXPECT_EQ(CZeltControlDraw::HLSTransform(RGB(51, 153, 255), 50, -50), RGB(178, 204, 229));
    EXPECT_EQ(CZeltControlDraw::HLSTransform(RGB(10, 200, 90), -30, 20), RGB(5, 140, 59));
    // A luminance raised by 100 percent reaches 255, which is white whatever the hue and
    // saturation.
    EXPECT_EQ(CZeltControlDraw::HLSTransform(RGB(10, 200, 90), 100, 0), RGB(255, 255, 255));
}

// Integer percentages scale each channel and drop the fraction: 201 at 55 percent is 110.55 and
// gives 110. Results above 255 are capped, as with 240 at 110 percent, which would be 264.
TEST(ControlDraw, PixelAlphaPercentTruncatesAndCaps)
{
    EXPECT_EQ(CZeltControlDraw::PixelAlpha(RGB(255, 255, 255), 110), RGB(255, 255, 255));
    EXPECT_EQ(CZeltControlDraw::PixelAlpha(RGB(100, 201, 3), 55), RGB(55, 110, 1));
    EXPECT_EQ(CZeltControlDraw::PixelAlpha(RGB(100, 240, 0), 110), RGB(110, 255, 0));
    EXPECT_EQ(CZeltControlDraw::PixelAlpha(RGB(9, 19, 99), 0), RGB(0, 0, 0));
}

// These factors round to nearest, unlike the percentage form: 10 * 1.05 = 10.5 gives 11. Scaling
// cannot brighten a zero channel, so it gets 255 times the part of the factor above 1: 1.014 gives
// 3.57, rounded to 4, and factors of 1 or less leave 0.
TEST(ControlDraw, PixelAlphaFactorsRoundAndLiftZeroChannels)
{
    EXPECT_EQ(CZeltControlDraw::PixelAlpha(RGB(0, 0, 0), 1.014, 1.004, 0.968), RGB(4, 1, 0));
    EXPECT_EQ(CZeltControlDraw::PixelAlpha(RGB(255, 255, 255), 0.976, 0.973, 0.969), RGB(249, 248, 247));
    EXPECT_EQ(CZeltControlDraw::PixelAlpha(RGB(250, 10, 101), 1.1, 1.05, 0.5), RGB(255, 11, 51));
    EXPECT_EQ(CZeltControlDraw::PixelAlpha(RGB(0, 0, 0), 2.5, 1.0, 0.5), RGB(255, 0, 0));
}

// Here hue is a fraction of a full turn, and saturation and luminance run from 0 to 1. The
// argument orders differ: RGBtoHSL_ fills hue, saturation, luminance, while HLStoRGB_ takes hue,
// luminance, saturation.
TEST(ControlDraw, DoubleHslForms)
{
    // No valid result is negative, so an output that is left unwritten shows up in the checks.
    double h = -1, s = -1, l = -1;
    CZeltControlDraw::RGBtoHSL_(RGB(255, 0, 0), &h, &s, &l);
    EXPECT_DOUBLE_EQ(h, 0.0);
    EXPECT_DOUBLE_EQ(s, 1.0);
    EXPECT_DOUBLE_EQ(l, 0.5);
    CZeltControlDraw::RGBtoHSL_(RGB(0, 0, 255), &h, &s, &l);
    EXPECT_DOUBLE_EQ(h, 2.0 / 3.0);
    CZeltControlDraw::RGBtoHSL_(RGB(255, 0, 255), &h, &s, &l); // negative before wrapping
    EXPECT_DOUBLE_EQ(h, 5.0 / 6.0);
    CZeltControlDraw::RGBtoHSL_(RGB(90, 90, 90), &h, &s, &l);
    EXPECT_DOUBLE_EQ(h, 0.0);
    EXPECT_DOUBLE_EQ(s, 0.0);
    EXPECT_DOUBLE_EQ(l, 90 / 255.0);

    const struct
    {
        COLORREF face;
        // Expected colours at the unchanged luminance, at 3 percent more with a cap of 1, and at
        // 40 percent of it. For pure red, 0.5 * 1.03 = 0.515 lifts green and blue to 7.65,
        // truncated to 7, and 0.5 * 0.4 = 0.2 gives a red of 102.
        COLORREF same, light, dark;
    } cases[] = {
        {RGB(212, 208, 200), RGB(212, 208, 200), RGB(217, 213, 206), RGB(92, 85, 72)},
        {RGB(236, 233, 216), RGB(235, 232, 216), RGB(240, 238, 225), RGB(121, 112, 59)},
        {RGB(255, 0, 0), RGB(255, 0, 0), RGB(255, 7, 7), RGB(102, 0, 0)},
        {RGB(10, 200, 90), RGB(9, 200, 89), RGB(10, 206, 92), RGB(4, 80, 35)},
    };
    for (const auto& c : cases) {
        CZeltControlDraw::RGBtoHSL_(c.face, &h, &s, &l);
        EXPECT_EQ(CZeltControlDraw::HLStoRGB_(h, l, s), c.same);
        EXPECT_EQ(CZeltControlDraw::HLStoRGB_(h, l * 1.03 < 1.0 ? l * 1.03 : 1.0, s), c.light);
        EXPECT_EQ(CZeltControlDraw::HLStoRGB_(h, l * 0.4, s), c.dark);
    }
    // A hue of -0.9 wraps to 0.1, on the rising sixth: 0.2 + 0.6 * 0.1 * 6 = 0.56. The wrap and
    // the products round in binary, hence the tolerance.
    EXPECT_NEAR(CZeltControlDraw::HueToRGB_(0.2, 0.8, -0.9), 0.56, 1e-12);
    EXPECT_DOUBLE_EQ(CZeltControlDraw::HueToRGB_(0.2, 0.8, 0.4), 0.8);
    EXPECT_DOUBLE_EQ(CZeltControlDraw::HueToRGB_(0.2, 0.8, 0.9), 0.2);
}
