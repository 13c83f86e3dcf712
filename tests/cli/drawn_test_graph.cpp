/*
 * Builds the shared graph in memory and writes it to disk, and counts unequal pixels between two
 * pictures.
 */
#include "cli/drawn_test_graph.h"

#include "model/graph.h"
#include "qtplatform/file_system.h"

void saveTestGraph(const QString& file)
{
    TGraf g(nullptr);
    for (const Place& p : places)
        g.PridajVrchol(p.name, p.x, p.y);
    // Places must go in first, since edges look them up by position from 1: {8, 3, 650} joins "Ô"
    // to the blank one.
    for (const auto& e : edges)
        g.PridajHranu(g.DajVrchol(e[0]), g.DajVrchol(e[1]), e[2]);
    g.Uloz(toNativePath(file));
}

std::int64_t differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    // RGB32 fixes the alpha byte, so whole 32-bit words compare by colour alone.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    std::int64_t n = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            n += p[col] != q[col];
    }
    return n;
}
