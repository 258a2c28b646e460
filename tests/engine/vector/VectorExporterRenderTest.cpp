// One shape table written as SVG, PDF, EPS and EMF, each rendered by an independent
// reader at the same pixel size: the pictures must agree up to anti-aliasing.

#include "VectorExporter.h"

#include "EpsWriter.h"
#include "ExportScene.h"
#include "TestSupport.h"
#include "WriterTestSupport.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;
using exportscene::Scene;
using writertest::quoted;
using writertest::readFile;
using writertest::run;

namespace {

// 20 pixels per unit: the 10 x 6 scene becomes 200 x 120 pixels (1440 dpi for the
// page formats, whose unit is the point).
constexpr int kWidth = 200;
constexpr int kHeight = 120;

struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

Picture readPng(const fs::path& path)
{
    Magick::Image image(path.string());
    Picture p;
    p.width = int(image.columns());
    p.height = int(image.rows());
    p.rgb.resize(size_t(p.width) * size_t(p.height) * 3);
    image.write(0, 0, size_t(p.width), size_t(p.height), "RGB", Magick::CharPixel, p.rgb.data());
    return p;
}

// Share of pixels whose largest channel difference exceeds 48 levels.
double differingShare(const Picture& a, const Picture& b)
{
    size_t differing = 0;
    for (size_t k = 0; k < a.rgb.size(); k += 3) {
        int d = 0;
        for (int c = 0; c < 3; ++c)
            d = std::max(d, std::abs(int(a.rgb[k + size_t(c)]) - int(b.rgb[k + size_t(c)])));
        differing += d > 48;
    }
    return double(differing) / double(a.rgb.size() / 3);
}

// Share of pixels away from edges (more than one pixel from a colour change of the
// reference and from the image border) whose largest channel difference exceeds 24
// levels. EMF coordinates are whole hundredths of a millimetre, so its edges may
// sit a fraction of a pixel off; away from them the colours must agree.
double differingShareAwayFromEdges(const Picture& reference, const Picture& b)
{
    const int w = reference.width;
    const int h = reference.height;
    const auto px = [&](const Picture& p, int x, int y) { return &p.rgb[(size_t(y) * size_t(w) + size_t(x)) * 3]; };
    size_t counted = 0;
    size_t differing = 0;
    for (int y = 1; y + 1 < h; ++y) {
        for (int x = 1; x + 1 < w; ++x) {
            const uint8_t* c = px(reference, x, y);
            bool nearEdge = false;
            for (int dy = -1; dy <= 1 && !nearEdge; ++dy)
                for (int dx = -1; dx <= 1 && !nearEdge; ++dx)
                    nearEdge = std::memcmp(px(reference, x + dx, y + dy), c, 3) != 0;
            if (nearEdge)
                continue;
            ++counted;
            const uint8_t* o = px(b, x, y);
            int d = 0;
            for (int k = 0; k < 3; ++k)
                d = std::max(d, std::abs(int(c[k]) - int(o[k])));
            differing += d > 24;
        }
    }
    return counted ? double(differing) / double(counted) : 1.0;
}

Picture cropped(const Picture& p, int width, int height)
{
    Picture out;
    out.width = std::min(width, p.width);
    out.height = std::min(height, p.height);
    out.rgb.resize(size_t(out.width) * size_t(out.height) * 3);
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.rgb[size_t(y) * size_t(out.width) * 3], &p.rgb[size_t(y) * size_t(p.width) * 3],
                    size_t(out.width) * 3);
    return out;
}

class VectorExporterRenderTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Magick::InitializeMagick(nullptr); }
    void SetUp() override { dir = testsupport::makeTempDir("luar-render"); }
    void TearDown() override { fs::remove_all(dir); }

    Picture renderSvg(const fs::path& svg)
    {
        const fs::path png = dir / "svg.png";
        EXPECT_EQ(run("rsvg-convert --background-color=white -w " + std::to_string(kWidth) + " -h "
                      + std::to_string(kHeight) + " -o " + quoted(png) + " " + quoted(svg)),
                  0);
        return readPng(png);
    }
    Picture renderPdf(const fs::path& pdf)
    {
        EXPECT_EQ(run("pdftoppm -r 1440 -png -singlefile " + quoted(pdf) + " " + quoted(dir / "pdf")), 0);
        return readPng(dir / "pdf.png");
    }
    Picture renderEps(const fs::path& eps)
    {
        const fs::path png = dir / "eps.png";
        EXPECT_EQ(run("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -r1440 -dGraphicsAlphaBits=4 -sDEVICE=png16m "
                      "-sOutputFile="
                      + quoted(png) + " " + quoted(eps)),
                  0);
        return readPng(png);
    }

    Picture renderEmf(const fs::path& emf)
    {
        // The converter draws at 96 pixels per inch with the picture at the top left of
        // a canvas rounded up to whole pixels: zoom to 20 pixels per point and cut the
        // canvas to the picture's size.
        const fs::path svg = dir / "emf.svg";
        const fs::path png = dir / "emf.png";
        EXPECT_EQ(run("emf2svg-conv -i " + quoted(emf) + " -o " + quoted(svg)), 0);
        EXPECT_EQ(run("rsvg-convert --background-color=white --zoom 15 -o " + quoted(png) + " " + quoted(svg)), 0);
        return cropped(readPng(png), kWidth, kHeight);
    }

    fs::path dir;
};

} // namespace

TEST_F(VectorExporterRenderTest, SvgPdfEpsAndEmfShowTheSamePicture)
{
    for (int mode : {0, 1, 2}) {
        Scene scene(mode, true);
        ASSERT_EQ(scene.exporter.writeSvg(dir / "scene.svg"), 0);
        ASSERT_EQ(scene.exporter.writePdf(dir / "scene.pdf"), 0);
        ASSERT_EQ(scene.exporter.writeEps(dir / "scene.eps"), 0);
        ASSERT_EQ(scene.exporter.writeEmf(dir / "scene.emf"), 0);
        const Picture svg = renderSvg(dir / "scene.svg");
        const Picture pdf = renderPdf(dir / "scene.pdf");
        const Picture eps = renderEps(dir / "scene.eps");
        const Picture emf = renderEmf(dir / "scene.emf");
        for (const Picture* p : {&svg, &pdf, &eps, &emf}) {
            ASSERT_EQ(p->width, kWidth);
            ASSERT_EQ(p->height, kHeight);
        }
        // Only edge pixels may differ (anti-aliasing differs between renderers).
        EXPECT_LT(differingShare(svg, pdf), 0.01) << "mode " << mode;
        EXPECT_LT(differingShare(svg, eps), 0.01) << "mode " << mode;
        for (const Picture* p : {&pdf, &eps, &emf})
            EXPECT_LT(differingShareAwayFromEdges(svg, *p), 0.001) << "mode " << mode;

        // The picture itself: the frame red, the blue square with its red centre,
        // the curved bulge of the centre, green and grey squares cut out of the frame.
        const auto at = [&](double x, double y) {
            const size_t k = (size_t(y * 20) * kWidth + size_t(x * 20)) * 3;
            return std::array<int, 3>{svg.rgb[k], svg.rgb[k + 1], svg.rgb[k + 2]};
        };
        EXPECT_EQ(at(0.5, 0.5), (std::array<int, 3>{255, 0, 0})) << "mode " << mode;
        EXPECT_EQ(at(2.5, 1.5), (std::array<int, 3>{0, 0, 255})) << "mode " << mode;
        EXPECT_EQ(at(4.0, 3.0), (std::array<int, 3>{255, 0, 0})) << "mode " << mode;
        EXPECT_EQ(at(5.3, 3.0), (std::array<int, 3>{255, 0, 0})) << "mode " << mode;
        EXPECT_EQ(at(8.0, 2.0), (std::array<int, 3>{0, 200, 0})) << "mode " << mode;
        EXPECT_EQ(at(8.0, 4.5), (std::array<int, 3>{128, 128, 128})) << "mode " << mode;
    }
}
