// One shape table written as SVG, PDF, EPS and EMF, each rendered by an independent
// reader at the same pixel size: the pictures must agree up to anti-aliasing. A
// half-transparent shape traced from a picture keeps its own colour in every format.

#include "VectorExporter.h"

#include "BgraImage.h"
#include "EpsWriter.h"
#include "ExportScene.h"
#include "LuController.h"
#include "SyntheticImages.h"
#include "TestSupport.h"
#include "WriterTestSupport.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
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

// R, G, B, in the order people write colours.
using Rgb = std::array<int, 3>;

bool near(const Rgb& a, const Rgb& b, int levels)
{
    for (size_t c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > levels)
            return false;
    return true;
}

std::string text(const Rgb& c)
{
    return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) + ")";
}

Rgb pixelAt(const Picture& p, int x, int y)
{
    const size_t k = (size_t(y) * size_t(p.width) + size_t(x)) * 3;
    return {p.rgb[k], p.rgb[k + 1], p.rgb[k + 2]};
}

// Every colour a file names with the pattern's first three groups: hexadecimal bytes,
// or fractions of 1 with three decimals.
std::vector<Rgb> namedColours(const std::string& file, const std::string& pattern, bool hexadecimal)
{
    std::vector<Rgb> colours;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(file.begin(), file.end(), re); it != std::sregex_iterator(); ++it) {
        Rgb c{};
        for (size_t k = 0; k < 3; ++k) {
            const std::string v = (*it)[int(k) + 1].str();
            c[k] = hexadecimal ? std::stoi(v, nullptr, 16) : int(std::lround(std::stod(v) * 255.0));
        }
        colours.push_back(c);
    }
    return colours;
}

// The colours of testsupport::halfTransparentBoxes.
constexpr Rgb kRed = {200, 30, 30};
constexpr Rgb kBlue = {30, 60, 200};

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

    // The boxes picture traced as a flat logo and written in every format, as
    // dir/boxes.svg, .pdf, .eps, .ai, .emf and .dxf.
    void convertHalfTransparentBoxes()
    {
        LuController c;
        ASSERT_EQ(testsupport::traceAsFlatLogo(c, testsupport::halfTransparentBoxes()), 0);
        for (const char* ext : {".svg", ".pdf", ".eps", ".ai", ".emf", ".dxf"})
            ASSERT_EQ(c.writeVectorFileW(dir / (std::string("boxes") + ext), ExporterSettings()), 0) << ext;
    }

    // A written file drawn over white at one pixel per point.
    Picture renderBoxes(const std::string& ext)
    {
        const fs::path file = dir / ("boxes" + ext);
        const fs::path png = dir / ("boxes-" + ext.substr(1) + ".png");
        std::string command;
        if (ext == ".svg") {
            command = "rsvg-convert --background-color=white -d 72 -p 72 -o " + quoted(png) + " " + quoted(file);
        } else if (ext == ".pdf") {
            command = "pdftoppm -r 72 -png -singlefile " + quoted(file) + " " + quoted(dir / "boxes-pdf");
        } else if (ext == ".eps") {
            command = "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -r72 -sDEVICE=png16m -sOutputFile=" + quoted(png) + " "
                      + quoted(file);
        } else if (ext == ".emf") {
            // The converter draws at 96 pixels per inch: zoom to one pixel per point.
            const fs::path svg = dir / "boxes-emf.svg";
            command = "emf2svg-conv -i " + quoted(file) + " -o " + quoted(svg)
                      + " && rsvg-convert --background-color=white --zoom 0.75 -o " + quoted(png) + " " + quoted(svg);
        }
        EXPECT_EQ(run(command), 0) << command;
        return readPng(png);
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

// The blue box is premultiplied inside the engine (15, 30, 100 at alpha 128). The formats
// with an opacity write its straight colour with opacity 0.50, so that over white it
// shows as the picture does, (142, 157, 227), not darkened a second time. Two levels
// are what premultiplying the colour loses.
TEST_F(VectorExporterRenderTest, AHalfTransparentShapeIsWrittenWithItsOwnColourAndItsOpacity)
{
    convertHalfTransparentBoxes();
    const Rgb blueOverWhite = {142, 157, 227};

    const std::string svg = readFile(dir / "boxes.svg");
    const std::vector<Rgb> svgRed = namedColours(svg, R"re(fill="#(..)(..)(..)" opacity="1\.00")re", true);
    const std::vector<Rgb> svgBlue = namedColours(svg, R"re(fill="#(..)(..)(..)" opacity="0\.50")re", true);
    EXPECT_EQ(svgRed, std::vector<Rgb>{kRed});
    ASSERT_EQ(svgBlue.size(), 1u) << svg;
    EXPECT_TRUE(near(svgBlue[0], kBlue, 2)) << text(svgBlue[0]);

    // PDF: the fill colours, and the graphics state of alpha 128 selected for the blue one.
    const std::string pdf = readFile(dir / "boxes.pdf");
    const std::vector<Rgb> pdfFills =
        namedColours(pdf, R"re(([0-9.]+) ([0-9.]+) ([0-9.]+) rg\r?\n/Lut128 gs)re", false);
    ASSERT_EQ(pdfFills.size(), 1u) << pdf;
    EXPECT_TRUE(near(pdfFills[0], kBlue, 2)) << text(pdfFills[0]);
    EXPECT_EQ(namedColours(pdf, R"re(([0-9.]+) ([0-9.]+) ([0-9.]+) rg)re", false).size(), 2u);

    for (const char* ext : {".svg", ".pdf"}) {
        const Picture p = renderBoxes(ext);
        const Rgb blue = pixelAt(p, 115, 60);
        EXPECT_TRUE(near(blue, blueOverWhite, 2)) << ext << " " << text(blue);
        EXPECT_EQ(pixelAt(p, 40, 60), kRed) << ext;
        EXPECT_EQ(pixelAt(p, 5, 5), (Rgb{255, 255, 255})) << ext;
    }
}

// EPS, AI, EMF and DXF carry no opacity: the half-transparent box is filled opaque (or
// named, in DXF's colour layers) in its own straight colour, not in the premultiplied
// one that looks like the colour over black.
TEST_F(VectorExporterRenderTest, FormatsWithoutOpacityCarryTheStraightColour)
{
    convertHalfTransparentBoxes();
    const struct
    {
        const char* ext;
        const char* pattern;
        bool hexadecimal;
    } written[] = {
        {".eps", R"re(([0-9.]+) ([0-9.]+) ([0-9.]+) setrgbcolor)re", false},
        {".ai", R"re(([0-9.]+) ([0-9.]+) ([0-9.]+) Xa)re", false},
        {".dxf", R"re(\ncolor#(..)(..)(..)(..)\r?\n)re", true},
    };
    for (const auto& w : written) {
        const std::vector<Rgb> colours =
            namedColours(readFile(dir / (std::string("boxes") + w.ext)), w.pattern, w.hexadecimal);
        EXPECT_NE(std::find(colours.begin(), colours.end(), kRed), colours.end()) << w.ext;
        const auto blue = std::find_if(colours.begin(), colours.end(), [](const Rgb& c) { return c != kRed; });
        ASSERT_NE(blue, colours.end()) << w.ext;
        EXPECT_TRUE(near(*blue, kBlue, 2)) << w.ext << " " << text(*blue);
        for (const Rgb& c : colours)
            EXPECT_TRUE(c == kRed || c == *blue) << w.ext << " " << text(c);
    }

    for (const char* ext : {".eps", ".emf"}) {
        const Picture p = renderBoxes(ext);
        const Rgb blue = pixelAt(p, 115, 60);
        EXPECT_TRUE(near(blue, kBlue, 2)) << ext << " " << text(blue);
        EXPECT_EQ(pixelAt(p, 40, 60), kRed) << ext;
    }
}
