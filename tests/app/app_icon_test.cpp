/*
 * Checks that appIcon() offers exactly six sizes, from 16 to 256, and yields each at its exact
 * pixel size.
 */
#include "app/app_icon.h"

#include <gtest/gtest.h>

#include <QIcon>

TEST(AppIcon, hasEverySizeFromItsResources)
{
    const QIcon icon = appIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size));
        EXPECT_EQ(pixmap.size(), QSize(size, size)) << size;
    }
    EXPECT_EQ(icon.availableSizes().size(), 6);
}
