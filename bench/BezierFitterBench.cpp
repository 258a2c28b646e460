// Times the Bezier fitter on many noisy rings, about the node count of a traced
// 1.6-megapixel photograph.
#include "BezierFitter.h"
#include "Random15.h"
#include "ShapeTable.h"

#include <chrono>
#include <cmath>
#include <cstdio>

int main()
{
    ShapeTable table;
    const int rings = 4000;
    const int perRing = 100;
    // All nodes sit in one flat array; ring s owns indices s*100 to s*100+99, and its loop lists
    // them in order.
    table.resizeNodes(rings * perRing);
    table.shapes.resize(rings);
    Random15 random(1);
    for (int s = 0; s < rings; ++s) {
        Shape& shape = table.shapes[s];
        shape.loop.resize(perRing);
        for (int k = 0; k < perRing; ++k) {
            ContourNode& node = table.nodes[s * perRing + k];
            const double angle = 2 * M_PI * k / perRing;
            // The noise term is (next() % 100) / 200, so a non-negative draw gives a radius
            // between 15 and 15.495.
            const double r = 15 + (random.next() % 100) / 200.0;
            // Ring centres lie on a 40-unit grid with 60 rings per grid row; for example, ring 61
            // is centred at (40, 40).
            node.x = 40 * (s % 60) + r * std::cos(angle);
            node.y = 40 * (s / 60) + r * std::sin(angle);
            // Worked: nodes k = 0, 37 and 74 of each ring get mark 3, and all other nodes get 0.
            node.mark = (k % 37 == 0) ? 3 : 0;
            shape.loop[k] = s * perRing + k;
        }
    }
    BezierFitter fitter(&table);
    const auto t0 = std::chrono::steady_clock::now();
    // Only the fitting run is timed; building the rings happens before t0.
    fitter.run();
    const auto t1 = std::chrono::steady_clock::now();
    std::printf("%d nodes, %d curves: %.3f s\n", rings * perRing, table.curves.size,
                std::chrono::duration<double>(t1 - t0).count());
    return 0;
}
