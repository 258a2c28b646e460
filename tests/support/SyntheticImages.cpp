/*
 * Generates synthetic test pictures in three ways. Seeded gradients with Random15 noise are
 * computed directly. Pictures drawn with Magick++ are copied back into a BgraImage as BGRA bytes.
 * Hard-edged logos and boxes are filled by plain loops. A final helper drives an LuController
 * through load, segment, smooth and fit, stopping at the first non-zero result.
 */
#include "SyntheticImages.h"

#include "LuController.h"

#include "Random15.h"

#include <Magick++.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace testsupport {

BgraImage noisyGradient(int width, int height, int noise, uint32_t seed)
{
    BgraImage image(width, height);
    Random15 rng(seed);
    auto channel = [&](double v) {
        // With noise n, the offset is rng.next() % (2n + 1) - n, which lies in -n..n. With noise
        // 0, the generator is not advanced.
        const int n = noise > 0 ? rng.next() % (2 * noise + 1) - noise : 0;
        return uint8_t(std::clamp(int(v + 0.5) + n, 0, 255));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // max(1, size - 1) avoids dividing by zero for a one-pixel side, and u, v run from 0
            // to 1. Blue goes from 40 on the left to 200 on the right, green from 200 at the top
            // to 80 at the bottom, and red from 60 to 220 along the diagonal.
            const double u = double(x) / std::max(1, width - 1);
            const double v = double(y) / std::max(1, height - 1);
            const uint8_t b = channel(40 + 160 * u);
            const uint8_t g = channel(200 - 120 * v);
            const uint8_t r = channel(60 + 80 * (u + v));
            image.at(x, y) = packBgra(b, g, r, 255);
        }
    }
    return image;
}

BgraImage softShapesPhoto(int width, int height, uint32_t seed)
{
    Magick::InitializeMagick(nullptr);
    // The base is drawn without noise; the grain is added at the end, after the blur.
    const BgraImage base = noisyGradient(width, height, 0, seed);
    Magick::Image picture;
    picture.read(size_t(width), size_t(height), "BGRA", Magick::CharPixel, base.data);
    // A new generator with the same seed, so the disc layout and the grain depend only on the
    // seed.
    Random15 rng(seed);
    auto uniform = [&rng](double lo, double hi) { return lo + (hi - lo) * rng.next() / 32768.0; };
    for (int i = 0; i < 14; ++i) {
        // Fourteen discs are placed anywhere in the picture, with radii between 4 % and 16 % of
        // the width.
        const double cx = uniform(0, width), cy = uniform(0, height), r = uniform(0.04, 0.16) * width;
        char colour[16];
        // Each channel lies between 20 and 235 and is written as a #rrggbb string for
        // Magick::Color.
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", int(uniform(20, 235)), int(uniform(20, 235)),
                      int(uniform(20, 235)));
        picture.fillColor(Magick::Color(colour));
        picture.strokeColor(Magick::Color(colour));
        picture.draw(Magick::DrawableCircle(cx, cy, cx + r, cy));
    }
    // The blur radius grows with the width but is at least 1, which gives the soft edges.
    picture.gaussianBlur(0.0, std::max(1.0, width / 200.0));
    BgraImage image(width, height);
    picture.write(0, 0, size_t(width), size_t(height), "BGRA", Magick::CharPixel, image.data);
    // One offset in -6..6 is applied to the three colour bytes of a pixel; byte 3, the alpha, is
    // left unchanged.
    for (int64_t i = 0; i < image.pixelCount(); ++i) {
        const int n = rng.next() % 13 - 6;
        uint8_t bytes[4];
        std::memcpy(bytes, &image.data[i], 4);
        for (int c = 0; c < 3; ++c)
            bytes[c] = uint8_t(std::clamp(int(bytes[c]) + n, 0, 255));
        std::memcpy(&image.data[i], bytes, 4);
    }
    return image;
}

BgraImage antiAliasedLogo(int width, int height)
{
    Magick::InitializeMagick(nullptr);
    Magick::Image picture(Magick::Geometry(size_t(width), size_t(height)), Magick::Color("yellow"));
    picture.strokeAntiAlias(true);
    picture.strokeColor(Magick::Color("navy"));
    // Stroke and fill use the same colour with zero width, so the outline does not widen the
    // shape.
    picture.strokeWidth(0.0);
    picture.fillColor(Magick::Color("navy"));
    // DrawableCircle takes a centre and a point on the rim, giving a radius of 0.23 × width.
    picture.draw(Magick::DrawableCircle(width * 0.37, height * 0.43, width * 0.37 + width * 0.23, height * 0.43));
    picture.strokeColor(Magick::Color("red"));
    picture.fillColor(Magick::Color("red"));
    picture.draw(Magick::DrawablePolygon(
        {Magick::Coordinate(width * 0.55, height * 0.70), Magick::Coordinate(width * 0.93, height * 0.62),
         Magick::Coordinate(width * 0.95, height * 0.81), Magick::Coordinate(width * 0.57, height * 0.89)}));
    BgraImage image(width, height);
    picture.write(0, 0, size_t(width), size_t(height), "BGRA", Magick::CharPixel, image.data);
    return image;
}

BgraImage flatThreeColourLogo(int width, int height)
{
    BgraImage image(width, height);
    const uint32_t white = packBgra(255, 255, 255, 255);
    const uint32_t red = packBgra(30, 30, 220, 255);
    const uint32_t blue = packBgra(200, 60, 20, 255);
    // The disc is tested after the rectangle, so it wins where they overlap. The radius is a
    // quarter of the shorter side.
    const double cx = width * 0.62, cy = height * 0.6, radius = std::min(width, height) * 0.25;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t p = white;
            // Integer division gives the rectangle's bounds at 1/8 and 1/2 of each side.
            if (x >= width / 8 && x < width / 2 && y >= height / 8 && y < height / 2)
                p = red;
            // Each pixel is tested at its centre, so the edge is hard with no blended pixels.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= radius * radius)
                p = blue;
            image.at(x, y) = p;
        }
    }
    return image;
}

BgraImage halfTransparentBoxes()
{
    BgraImage image(160, 120);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // 0 is fully transparent, used for every pixel outside both boxes.
            uint32_t p = 0;
            if (x >= 10 && x <= 70 && y >= 10 && y <= 110)
                p = packBgra(30, 30, 200, 255);
            else if (x >= 80 && x <= 150 && y >= 20 && y <= 100)
                p = packBgra(200, 60, 30, 128);
            image.at(x, y) = p;
        }
    }
    return image;
}

int traceAsFlatLogo(LuController& controller, const BgraImage& pixels)
{
    int result = controller.loadImagePixels(pixels.data, pixels.width, pixels.height);
    LuVectorizationSettings s;
    s.imageCategory = LuImageCategoryLogoFlat;
    s.paletteMode = LuPaletteModeFlexible;
    // Each stage runs only while every earlier result was 0.
    if (result == 0)
        result = controller.segmentImage(s);
    if (result == 0)
        result = controller.smoothContours(s);
    if (result == 0)
        result = controller.fitBeziers(s);
    return result;
}

} // namespace testsupport
