// One shape table written as SVG, PDF and EPS, each rendered by an independent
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

struct Picture {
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

class VectorExporterRenderTest : public testing::Test {
protected:
    static void SetUpTestSuite() { Magick::InitializeMagick(nullptr); }
    void SetUp() override { dir = testsupport::makeTempDir("luar-render"); }
    void TearDown() override { fs::remove_all(dir); }

    Picture renderSvg(const fs::path& svg)
    {
        const fs::path png = dir / "svg.png";
        EXPECT_EQ(run("rsvg-convert --background-color=white -w " + std::to_string(kWidth) + " -h " +
                      std::to_string(kHeight) + " -o " + quoted(png) + " " + quoted(svg)),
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
                      "-sOutputFile=" +
                      quoted(png) + " " + quoted(eps)),
                  0);
        return readPng(png);
    }

    fs::path dir;
};

} // namespace

TEST_F(VectorExporterRenderTest, SvgPdfAndEpsShowTheSamePicture)
{
    for (int mode : {0, 1, 2}) {
        Scene scene(mode, true);
        ASSERT_EQ(scene.exporter.writeSvg(dir / "scene.svg"), 0);
        ASSERT_EQ(scene.exporter.writePdf(dir / "scene.pdf"), 0);
        ASSERT_EQ(scene.exporter.writeEps(dir / "scene.eps"), 0);
        const Picture svg = renderSvg(dir / "scene.svg");
        const Picture pdf = renderPdf(dir / "scene.pdf");
        const Picture eps = renderEps(dir / "scene.eps");
        for (const Picture* p : {&svg, &pdf, &eps}) {
            ASSERT_EQ(p->width, kWidth);
            ASSERT_EQ(p->height, kHeight);
        }
        // Only edge pixels may differ (anti-aliasing differs between renderers).
        EXPECT_LT(differingShare(svg, pdf), 0.01) << "mode " << mode;
        EXPECT_LT(differingShare(svg, eps), 0.01) << "mode " << mode;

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
