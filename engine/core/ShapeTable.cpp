#include "ShapeTable.h"

#include <ANN/ANN.h>

void Shape::reset()
{
    pixelCount = 0;
    area = 0.0;
    paletteIndex = 0;
    color[0] = color[1] = color[2] = color[3] = 0;
    loop.clear();
    edgeRecords.clear();
    neighbourShapes.clear();
    enclosingShape = -1;
    childShapes.clear();
    pieces.clear();
    insideReference = INT_MAX;
}

ShapeTable::~ShapeTable()
{
    deleteSearchTree();
}

void ShapeTable::deleteSearchTree()
{
    delete searchTree;
    searchTree = nullptr;
}

void ShapeTable::setImageSize(int32_t w, int32_t h)
{
    width = w;
    height = h;
    leftBorderCount = h + 1;
    rightBorderCount = h + 1;
    topBorderCount = w - 1;
    bottomBorderCount = w - 1;
}

void ShapeTable::resizeNodes(int32_t n)
{
    nodes.resize(n);
    nodeCount = n;
}

void ShapeTable::initNode(int32_t i, int32_t x, int32_t y)
{
    ContourNode& node = nodes[i];
    node.x = x;
    node.y = y;
    node.tracedX = float(x);
    node.tracedY = float(y);
    node.mark = ((x == 0 || x == width) && (y == 0 || y == height)) ? 3 : 0;
}

void ShapeTable::placeBorderNodes()
{
    int32_t i = 0;
    for (int32_t k = 0; k < leftBorderCount; ++k, ++i) {
        nodes[i].x = 0.0;
        if (k == 0)
            nodes[i].y = 0.0;
        if (k == leftBorderCount - 1)
            nodes[i].y = height;
    }
    for (int32_t k = 0; k < rightBorderCount; ++k, ++i) {
        nodes[i].x = width;
        if (k == 0)
            nodes[i].y = 0.0;
        if (k == rightBorderCount - 1)
            nodes[i].y = height;
    }
    for (int32_t k = 0; k < topBorderCount; ++k, ++i)
        nodes[i].y = 0.0;
    for (int32_t k = 0; k < bottomBorderCount; ++k, ++i)
        nodes[i].y = height;
}

void ShapeTable::nodeCell(int32_t i, int32_t& cx, int32_t& cy) const
{
    cx = int32_t(nodes[i].tracedX) - 1;
    cy = int32_t(nodes[i].tracedY) - 1;
}

Point2 ShapeTable::nodeOffset(int32_t i) const
{
    return {nodes[i].x - nodes[i].tracedX, nodes[i].y - nodes[i].tracedY};
}

void ShapeTable::updateArea(int32_t s)
{
    Shape& shape = shapes[s];
    const int32_t n = shape.loop.size;
    double sum = 0.0;
    if (n >= 3) {
        for (int32_t k = 0; k < n; ++k) {
            const ContourNode& prev = nodes[shape.loop[(k + n - 1) % n]];
            const ContourNode& cur = nodes[shape.loop[k]];
            sum += prev.x * cur.y - cur.x * prev.y;
        }
    }
    shape.area = 0.5 * sum;
}

void ShapeTable::collectNearBorderNodes(int32_t w, int32_t h)
{
    width = w;
    height = h;
    const float limit = 1.1f;
    const int32_t first = borderNodeCount();
    int32_t count = 0;
    for (int32_t i = first; i < nodeCount; ++i) {
        const ContourNode& n = nodes[i];
        if (n.x < limit || n.x > w - limit || n.y < limit || n.y > h - limit)
            ++count;
    }
    nearBorderNodes.resize(count);
    count = 0;
    for (int32_t i = first; i < nodeCount; ++i) {
        const ContourNode& n = nodes[i];
        if (n.x < limit || n.x > w - limit || n.y < limit || n.y > h - limit)
            nearBorderNodes[count++] = i;
    }
}

void ShapeTable::clampNearBorderNodes()
{
    for (int32_t k = 0; k < nearBorderNodes.size; ++k) {
        ContourNode& n = nodes[nearBorderNodes[k]];
        if (n.x < 0.01)
            n.x = 0.01;
        if (n.x > width - 0.01)
            n.x = width - 0.01;
        if (n.y < 0.01)
            n.y = 0.01;
        if (n.y > height - 0.01)
            n.y = height - 0.01;
    }
}

int ShapeTable::countDownNodeLocks()
{
    int count = 0;
    for (int32_t i = 0; i < nodes.size; ++i) {
        if (nodes[i].lockCount > 1) {
            --nodes[i].lockCount;
            ++count;
        }
    }
    return count;
}
