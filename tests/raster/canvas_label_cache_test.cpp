// The label cache within its pixel budget: the least recently used labels make room, the
// labels in use stay rendered.
#include "qtplatform/raster/label_cache.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>

#include <string>

namespace {
// A cache of the application's font whose budget holds `labels` boxes of "x00"'s size.
LabelCache cacheHolding(int labels)
{
    const QFont font = QGuiApplication::font();
    const QFontMetrics metrics(font);
    const std::int64_t pixels =
        std::int64_t{metrics.horizontalAdvance(QStringLiteral("x00"))} * metrics.height();
    LabelCache cache(labels * pixels + pixels / 2);
    cache.setStyle(font, 3780, 3780);
    return cache;
}

std::string numbered(int i)
{
    std::string text = i < 10 ? "x0" : "x";
    text += std::to_string(i);
    return text;
}

TEST(LabelCache, aLabelInUseOutlivesManyNewOnesAndTheBudgetHolds)
{
    LabelCache cache = cacheHolding(4);
    const LabelCache::Label* kept = cache.label("k00", clBlack, clWhite);
    ASSERT_NE(kept, nullptr);
    const qint64 keptImage = kept->box.cacheKey();
    int drawnByTheCache = 0;
    for (int i = 0; i < 99; ++i) {
        ASSERT_EQ(cache.label("k00", clBlack, clWhite), kept) << i;
        drawnByTheCache += cache.label(numbered(i), clBlack, clWhite) != nullptr ? 1 : 0;
        EXPECT_LE(cache.pixelCount(), 4 * kept->box.width() * kept->box.height() +
                                          kept->box.width() * kept->box.height() / 2);
    }
    EXPECT_EQ(kept->box.cacheKey(), keptImage) << "rendered once only";
    // Three fill the budget beside the kept one; of the others, one in admitEvery is taken
    // in, in place of the least recently used.
    EXPECT_EQ(drawnByTheCache, 3 + (99 - 3) / LabelCache::admitEvery);
}

TEST(LabelCache, aTextLargerThanTheWholeBudgetIsLeftToQPainter)
{
    LabelCache cache = cacheHolding(1);
    EXPECT_NE(cache.label("x00", clBlack, clWhite), nullptr);
    EXPECT_EQ(cache.label(std::string(40, 'W'), clBlack, clWhite), nullptr);
}
} // namespace
