/*
 * Converts colours between RGB and two hue-based forms, and lightens, darkens or scales them. The
 * packed form uses bytes and degrees, the double form fractions of one; each has its own helper
 * that turns a shifted hue into one channel. HLSTransform runs a colour through the packed form
 * and back, adjusting luminance and saturation between. The static methods share no state, and the
 * byte steps truncate, so a round trip can lose a little.
 */
#include "ZeltControlDraw.h"

#include <algorithm>

CZeltControlDraw::CZeltControlDraw() = default;
CZeltControlDraw::CZeltControlDraw(const CZeltControlDraw&) = default;
CZeltControlDraw& CZeltControlDraw::operator=(const CZeltControlDraw&) = default;
CZeltControlDraw::~CZeltControlDraw() = default;

DWORD CZeltControlDraw::RGBtoHLS(COLORREF rgb)
{
    const int r = GetRValue(rgb);
    const int g = GetGValue(rgb);
    const int b = GetBValue(rgb);
    const int maxc = std::max(r, std::max(g, b));
    const int minc = std::min(r, std::min(g, b));
    const double d = maxc - minc;
    // The two extremes sum to at most 510, so this puts luminance in 0 to 1.
    const double l = (maxc + minc) / 510.0;
    double s = 0.0;
    double h = 0.0;
    if (maxc != minc) {
        // Neither divisor can be zero here: unequal extremes keep their sum strictly between 0 and
        // 510.
        s = l <= 0.5 ? d / (maxc + minc) : d / (510 - maxc - minc);
        if (b == maxc)
            h = 60.0 * (4.0 + (maxc - g) / d - (maxc - r) / d);
        else if (g == maxc)
            h = 60.0 * (2.0 + (maxc - r) / d - (maxc - b) / d);
        else
            h = 60.0 * (6.0 + (maxc - b) / d - (maxc - g) / d);
        // The red case counts from 360 degrees to stay positive and can reach 420, hence the wrap.
        // Pure red gives exactly 360, which is kept, so its packed bytes are hue 255, luminance
        // 127 and saturation 255.
        if (h > 360.0)
            h -= 360.0;
    }
    const BYTE hue = static_cast<BYTE>(h * 255.0 / 360.0);
    const BYTE lum = static_cast<BYTE>(l * 255.0);
    const BYTE sat = static_cast<BYTE>(s * 255.0);
    return static_cast<DWORD>(hue) | (static_cast<DWORD>(lum) << 8) | (static_cast<DWORD>(sat) << 16);
}

COLORREF CZeltControlDraw::HLStoRGB(DWORD hls)
{
    const BYTE hueByte = static_cast<BYTE>(hls & 0xFF);
    const BYTE lumByte = static_cast<BYTE>((hls >> 8) & 0xFF);
    const BYTE satByte = static_cast<BYTE>((hls >> 16) & 0xFF);
    const float s = satByte / 255.0f;
    if (s == 0.0f)
        return RGB(lumByte, lumByte, lumByte);
    const float l = lumByte / 255.0f;
    // m2 is the highest and m1 the lowest channel level, with luminance midway between them. Red,
    // green and blue then read the same curve 120 degrees apart.
    const float m2 = l > 0.5f ? l + s - l * s : l * (1.0f + s);
    const float m1 = 2.0f * l - m2;
    const float h = hueByte * 360.0f / 255.0f;
    return RGB(HueToRGB(m1, m2, h + 120.0f), HueToRGB(m1, m2, h), HueToRGB(m1, m2, h - 120.0f));
}

// The curve climbs from m1 to m2 over 0 to 60 degrees, holds until 180, falls back by 240 and
// stays at m1. It wraps just once, so hue must lie within one turn of the 0 to 360 range.
BYTE CZeltControlDraw::HueToRGB(float m1, float m2, float hue)
{
    if (hue > 360.0f)
        hue -= 360.0f;
    else if (hue < 0.0f)
        hue += 360.0f;
    float v;
    if (hue < 60.0f)
        v = m1 + (m2 - m1) * hue / 60.0f;
    else if (hue < 180.0f)
        v = m2;
    else if (hue < 240.0f)
        v = m1 + (m2 - m1) * (240.0f - hue) / 60.0f;
    else
        v = m1;
    return static_cast<BYTE>(v * 255.0f);
}

namespace {

// Moves x part of the way to 255 for a positive percent and to 0 for a negative one: 100 becomes
// 177 at 50 and 50 at -50. Percentages from -100 to 100 keep a byte value within 0 to 255.
int MoveByPercent(int x, int percent)
{
    if (percent > 0)
        return x + (255 - x) * percent / 100;
    if (percent < 0)
        return x * (100 + percent) / 100;
    return x;
}

} // namespace

COLORREF CZeltControlDraw::HLSTransform(COLORREF rgb, int percentL, int percentS)
{
    const DWORD hls = RGBtoHLS(rgb);
    const int hue = static_cast<int>(hls & 0xFF);
    const int lum = MoveByPercent(static_cast<int>((hls >> 8) & 0xFF), percentL);
    const int sat = MoveByPercent(static_cast<int>((hls >> 16) & 0xFF), percentS);
    return HLStoRGB(static_cast<DWORD>(hue) | (static_cast<DWORD>(lum & 0xFF) << 8) |
                    (static_cast<DWORD>(sat & 0xFF) << 16));
}

// Scales the channels alike, capping at 255: at 150 percent, 100 becomes 150 and 200 becomes 255.
COLORREF CZeltControlDraw::PixelAlpha(COLORREF rgb, int percent)
{
    const int r = std::min(255, GetRValue(rgb) * percent / 100);
    const int g = std::min(255, GetGValue(rgb) * percent / 100);
    const int b = std::min(255, GetBValue(rgb) * percent / 100);
    return RGB(r, g, b);
}

COLORREF CZeltControlDraw::PixelAlpha(COLORREF rgb, double factorR, double factorG, double factorB)
{
    return RGB(AdjustChannel(GetRValue(rgb), factorR), AdjustChannel(GetGValue(rgb), factorG),
               AdjustChannel(GetBValue(rgb), factorB));
}

int CZeltControlDraw::AdjustChannel(int channel, double factor)
{
    int result;
    // Multiplying would leave a zero channel at zero, so brightening lifts it by the excess over 1
    // instead: a factor of 1.2 gives 51. Other channels are scaled and rounded, so 100 becomes
    // 120.
    if (channel == 0 && factor > 1.0)
        result = static_cast<int>((factor - 1.0) * 255.0 + 0.5);
    else
        result = static_cast<int>(channel * factor + 0.5);
    return std::min(255, result);
}

void CZeltControlDraw::RGBtoHSL_(COLORREF rgb, double* hue, double* saturation, double* luminance)
{
    const double r = GetRValue(rgb) / 255.0;
    const double g = GetGValue(rgb) / 255.0;
    const double b = GetBValue(rgb) / 255.0;
    const double maxc = std::max(r, std::max(g, b));
    const double minc = std::min(r, std::min(g, b));
    const double l = (maxc + minc) / 2.0;
    double h = 0.0;
    double s = 0.0;
    if (maxc != minc) {
        const double d = maxc - minc;
        s = l < 0.5 ? d / (maxc + minc) : d / (2.0 - maxc - minc);
        if (r == maxc)
            h = (g - b) / d;
        else if (g == maxc)
            h = (b - r) / d + 2.0;
        else
            h = (r - g) / d + 4.0;
        h /= 6.0;
        // Reds leaning to blue come out negative and wrap to the top of the range. Pure red is hue
        // 0 here, unlike the 255 of the packed form.
        if (h < 0.0)
            h += 1.0;
    }
    *hue = h;
    *saturation = s;
    *luminance = l;
}

// Luminance comes before saturation here, whereas RGBtoHSL_ returns saturation first; swapping
// them compiles without complaint. Channels are truncated, so a grey of luminance 0.5 gives 127.
COLORREF CZeltControlDraw::HLStoRGB_(double hue, double luminance, double saturation)
{
    if (saturation == 0.0) {
        const int v = static_cast<int>(luminance * 255.0);
        return RGB(v, v, v);
    }
    const double m2 = luminance <= 0.5 ? luminance * (1.0 + saturation)
                                       : luminance + saturation - luminance * saturation;
    const double m1 = 2.0 * luminance - m2;
    const int r = static_cast<int>(HueToRGB_(m1, m2, hue + 1.0 / 3.0) * 255.0);
    const int g = static_cast<int>(HueToRGB_(m1, m2, hue) * 255.0);
    const int b = static_cast<int>(HueToRGB_(m1, m2, hue - 1.0 / 3.0) * 255.0);
    return RGB(r, g, b);
}

// The same curve as HueToRGB with a full turn equal to 1, so the bends lie at 1/6, 1/2 and 2/3.
// With m1 = 0 and m2 = 1, hue 0.6 is on the falling side and gives 0.4.
double CZeltControlDraw::HueToRGB_(double m1, double m2, double hue)
{
    if (hue < 0.0)
        hue += 1.0;
    else if (hue > 1.0)
        hue -= 1.0;
    if (6.0 * hue < 1.0)
        return m1 + (m2 - m1) * 6.0 * hue;
    if (2.0 * hue < 1.0)
        return m2;
    if (3.0 * hue < 2.0)
        return m1 + (m2 - m1) * (2.0 / 3.0 - hue) * 6.0;
    return m1;
}
