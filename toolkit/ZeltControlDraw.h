#pragma once

#include "FenwrightExport.h"
#include "OrvTypes.h"

// Colour conversions between RGB and hue-luminance-saturation forms and the
// brightness transforms the controls use. A packed HLS value holds hue in byte 0,
// luminance in byte 1 and saturation in byte 2 (each 0..255, hue 255 = 360 degrees).
class FENWRIGHT_API CZeltControlDraw
{
public:
    CZeltControlDraw();
    CZeltControlDraw(const CZeltControlDraw&);
    CZeltControlDraw& operator=(const CZeltControlDraw&);
    virtual ~CZeltControlDraw();

    static DWORD RGBtoHLS(COLORREF rgb);
    static COLORREF HLStoRGB(DWORD hls);
    static BYTE HueToRGB(float m1, float m2, float hue);
    static COLORREF HLSTransform(COLORREF rgb, int percentL, int percentS);
    static COLORREF PixelAlpha(COLORREF rgb, int percent);
    static COLORREF PixelAlpha(COLORREF rgb, double factorR, double factorG, double factorB);

    // Double forms: hue, saturation and luminance in 0..1.
    static void RGBtoHSL_(COLORREF rgb, double* hue, double* saturation, double* luminance);
    static COLORREF HLStoRGB_(double hue, double luminance, double saturation);
    static double HueToRGB_(double m1, double m2, double hue);

private:
    static int AdjustChannel(int channel, double factor);
};
