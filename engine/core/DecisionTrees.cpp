#include "DecisionTrees.h"

namespace {

// Successor codes: a positive value is the next node (1-based, as the trees are
// numbered), zero or a negative value is a leaf whose result is -code.
struct TreeNode
{
    int feature; // position in the record; kModeIsOneOrTwo and kModeIsZero test the mode instead
    double threshold;
    int whenTrue;
    int whenFalse;
};

constexpr int kModeIsOneOrTwo = -1;
constexpr int kModeIsZero = -2;

constexpr int leaf(int result)
{
    return -result;
}

// The classifier's features are floats; they are compared with the double thresholds
// after promotion. The test on feature 9 (the pixel count) has the float threshold
// 366600, which is exact in either precision.
constexpr TreeNode kImageClassTree[] = {
    {5, 0.888685, 2, 7},
    {2, 0.00491462, leaf(3), 3},
    {0, 0.42278, 4, 6},
    {2, 0.0134771, 5, leaf(1)},
    {3, 0.118956, leaf(1), leaf(2)},
    {2, 0.0182627, leaf(2), leaf(1)},
    {3, 0.0530429, leaf(3), 8},
    {0, 0.0471979, 9, 10},
    {6, 0.000264308, leaf(2), leaf(1)},
    {5, 0.930074, 11, leaf(2)},
    {0, 0.284098, 12, leaf(2)},
    {3, 0.148471, leaf(1), 13},
    {9, double(366600.0f), leaf(2), leaf(1)},
};

constexpr TreeNode kCornerTree[] = {
    {6, 0.611194, 2, 7},
    {6, 0.282594, leaf(0), 3},
    {0, 0.322933, 4, leaf(0)},
    {0, 0.0286571, leaf(1), 5},
    {6, 0.483023, 6, leaf(1)},
    {2, 0.00209524, leaf(1), leaf(0)},
    {15, 0.5, 8, 9},
    {6, 1.72002, leaf(0), leaf(1)},
    {16, 0.097537, 10, leaf(0)},
    {6, 1.42496, 11, leaf(1)},
    {2, 0.122841, leaf(1), 12},
    {0, 0.445642, leaf(1), 13},
    {8, 0.0046405, leaf(1), leaf(0)},
};

constexpr TreeNode kShadowTree[] = {
    {23, 0.00402429, 2, 14},
    {18, 1.5, 3, 7},
    {14, 1.5, leaf(0), 4},
    {5, 0.0491163, 5, 6},
    {20, 1.5, leaf(1), leaf(0)},
    {22, 0.196468, leaf(0), leaf(1)},
    {20, 0.5, leaf(0), 8},
    {19, 0.5, 9, 10},
    {1, 0.0112894, leaf(1), leaf(0)},
    {41, 0.449972, 11, leaf(0)},
    {21, 0.118876, 12, 13},
    {0, 41.535, leaf(1), leaf(0)},
    {11, 5.5, leaf(1), leaf(0)},
    {23, 0.0241458, 15, leaf(0)},
    {5, 0.0473801, 16, leaf(0)},
    {22, 0.0138127, 17, leaf(1)},
    {39, 0.0102382, leaf(0), leaf(1)},
};

constexpr TreeNode kShadowReducedTree[] = {
    {37, 3.57554, 2, 6},
    {28, 0.0442212, 3, 5},
    {39, 0.00627504, 4, leaf(1)},
    {kModeIsOneOrTwo, 0.0, leaf(1), 7},
    {kModeIsZero, 0.0, leaf(1), 8},
    {35, 0.00258463, leaf(1), leaf(0)},
    {4, 0.934367, leaf(0), leaf(1)},
    {34, 0.694472, 9, leaf(0)},
    {0, 3.09081, leaf(0), leaf(1)},
};

// Walks a tree from node 1. `below` reports whether feature k is below t; a NaN
// compares false and so takes the false branch.
template <typename Below> int evaluate(const TreeNode* nodes, int mode, Below below)
{
    int code = 1;
    while (code > 0) {
        const TreeNode& node = nodes[code - 1];
        bool test;
        if (node.feature == kModeIsOneOrTwo)
            test = mode == 1 || mode == 2;
        else if (node.feature == kModeIsZero)
            test = mode == 0;
        else
            test = below(node.feature, node.threshold);
        code = test ? node.whenTrue : node.whenFalse;
    }
    return -code;
}

int evaluateDoubles(const TreeNode* nodes, const double* features, int mode)
{
    return evaluate(nodes, mode, [features](int k, double t) { return features[k] < t; });
}

} // namespace

int decideImageClass(const float* features)
{
    return evaluate(kImageClassTree, 0, [features](int k, double t) { return double(features[k]) < t; });
}

bool decideCorner(const double* features)
{
    return evaluateDoubles(kCornerTree, features, 0) != 0;
}

bool decideShadowSegment(const double* features)
{
    return evaluateDoubles(kShadowTree, features, 0) != 0;
}

bool decideShadowSegmentReduced(const double* features, int mode)
{
    return evaluateDoubles(kShadowReducedTree, features, mode) != 0;
}
