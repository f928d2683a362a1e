#include "platform/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace {

// Qt's pixmap cache keeps a name for every new picture of a title bar button until the program ends, and the base
// style would make new ones each time it draws a title bar.
TEST(Style, MakesTheButtonsOfTitleBarsOnce) {
    const QStyle& stil = *QApplication::style();
    for (const auto bild :
         {QStyle::SP_TitleBarMenuButton, QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarContextHelpButton}) {
        const QIcon erstes = stil.standardIcon(bild);
        EXPECT_FALSE(erstes.isNull());
        EXPECT_EQ(stil.standardIcon(bild).cacheKey(), erstes.cacheKey()) << bild;
    }
}

}  // namespace
