/*
 * Labels one 16x16 block of the image into the shared pixel map by recursive quarter splits: visit
 * sums per-channel values and squares bottom-up, and a block whose variance is within the
 * threshold gets one label, or else each uniform quarter does. Labels are written through store,
 * clipped to the image.
 */
#include "BlockQuadtree.h"

#include "PixelMap.h"

BlockQuadtree::BlockQuadtree(double threshold, PixelMap& map, const BgraImage& image)
    : threshold_(threshold)
    , map_(map)
    , image_(image)
{}

int32_t BlockQuadtree::labelBlock(int32_t x, int32_t y, int32_t nextLabel)
{
    // visit advances nextLabel through its reference, once per stored region.
    visit(x, y, 16, true, nextLabel);
    return nextLabel;
}

void BlockQuadtree::store(int32_t x, int32_t y, int32_t side, int32_t label)
{
    for (int32_t yy = y; yy < y + side && yy < image_.height; ++yy)
        for (int32_t xx = x; xx < x + side && xx < image_.width; ++xx)
            map_.labels.at(xx, yy) = label;
}

BlockQuadtree::BlockStats BlockQuadtree::visit(int32_t x, int32_t y, int32_t side, bool top, int32_t& nextLabel)
{
    BlockStats s;
    if (x >= image_.width || y >= image_.height)
        return s;
    if (side == 1) {
        const uint32_t p = image_.at(x, y);
        s.n = 1.0;
        const uint8_t bytes[4] = {pixelBlue(p), pixelGreen(p), pixelRed(p), pixelAlpha(p)};
        for (int c = 0; c < 4; ++c) {
            const double v = double(float(bytes[c]) * (1.0f / 255.0f));
            s.sum[c] = v;
            s.sumSq[c] = v * v;
        }
        if (top)
            store(x, y, 1, nextLabel++);
        return s;
    }
    const int32_t h = side / 2;
    BlockStats child[4];
    const int32_t cx[4] = {x, x + h, x, x + h};
    const int32_t cy[4] = {y, y, y + h, y + h};
    for (int k = 0; k < 4; ++k) {
        child[k] = visit(cx[k], cy[k], h, false, nextLabel);
        s.n += child[k].n;
        for (int c = 0; c < 4; ++c) {
            s.sum[c] += child[k].sum[c];
            s.sumSq[c] += child[k].sumSq[c];
        }
    }
    if (s.n > 0.0) {
        double sq = 0.0, squaredSums = 0.0;
        for (int c = 0; c < 4; ++c) {
            sq += s.sumSq[c];
            squaredSums += s.sum[c] * s.sum[c];
        }
        // Sum over the four channels of each channel's population variance; for one channel with
        // pixels 0 and 1, (1 - 1/2) / 2 = 0.25.
        s.measure = (sq - squaredSums / s.n) / s.n;
    }
    // A uniform block below the top is returned unlabelled, so its parent decides whether to label
    // it whole.
    if (s.measure <= threshold_) {
        if (top)
            store(x, y, side, nextLabel++);
        return s;
    }
    // Quarters that split further already took their labels during recursion, before these.
    for (int k = 0; k < 4; ++k) {
        if (child[k].measure <= threshold_)
            store(cx[k], cy[k], h, nextLabel++);
    }
    return s;
}
