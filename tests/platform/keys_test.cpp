/*
 * Pins the number that logische_taste gives a key with its modifiers, and the text that
 * getippter_text takes from a key press. The events are built by hand, so no window is needed.
 */
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

constexpr auto ohne = Qt::NoModifier;
constexpr auto shift = Qt::ShiftModifier;
constexpr auto ctrl = Qt::ControlModifier;

TEST(LogicalKeys, KeysHaveTheirFixedNumbers) {
    struct Fall {
        int taste;
        Qt::KeyboardModifiers umschalter;
        int nummer;
    };
    // Number 0 means that the combination has no logical key. Function keys count on in twelves:
    // F12 is 12, Shift+F1 is 12 + 1 = 13 and Ctrl+F12 is 24 + 12 = 36. The keypad modifier
    // matters: Shift+8 gives 82 there and 0 on the main keys.
    const Fall faelle[] = {
        {Qt::Key_F12, ohne, 12},
        {Qt::Key_F1, shift, 13},
        {Qt::Key_F12, ctrl, 36},
        {Qt::Key_F1, shift | ctrl, 0},
        {Qt::Key_L, ctrl, 61},
        {Qt::Key_M, ctrl, 64},
        {Qt::Key_N, ctrl, 62},
        {Qt::Key_Y, ctrl, 74},
        {Qt::Key_A, shift | ctrl, 0},
        {Qt::Key_F4, Qt::AltModifier, 0},
        {Qt::Key_Z, ohne, 127},
        {Qt::Key_B, ohne, 0},
        {Qt::Key_Backtab, shift, 92},
        {Qt::Key_Underscore, shift | ctrl, 120},
        {Qt::Key_NumberSign, ctrl, 128},
        {Qt::Key_Enter, Qt::KeypadModifier, 45},
        {Qt::Key_PageUp, shift | ctrl, 104},
        {Qt::Key_8, shift | Qt::KeypadModifier, 82},
        {Qt::Key_8, shift, 0},
        {Qt::Key_Insert, shift, 122},
        {Qt::Key_Minus, ctrl | Qt::KeypadModifier, 116},
        {Qt::Key_Minus, shift | ctrl | Qt::KeypadModifier, 0},
        {Qt::Key_Plus, ctrl | Qt::KeypadModifier, 117},
        {Qt::Key_Slash, ctrl, 128},
        {Qt::Key_Slash, ctrl | Qt::KeypadModifier, 0},
    };
    for (const Fall& fall : faelle) {
        const QKeyEvent ereignis(QEvent::KeyPress, fall.taste, fall.umschalter);
        EXPECT_EQ(static_cast<int>(logische_taste(ereignis)), fall.nummer) << std::hex << fall.taste;
    }
}

TEST(LogicalKeys, AltGrTypesButShortcutsAndControlKeysDoNot) {
    const auto text = [](Qt::KeyboardModifiers umschalter, const char* zeichen) {
        return getippter_text(QKeyEvent(QEvent::KeyPress, Qt::Key_E, umschalter, QString::fromUtf8(zeichen)));
    };
    // The euro sign comes back as the single byte 0x80, its place in Windows-1252, not as UTF-8.
    EXPECT_EQ(text(Qt::GroupSwitchModifier, "€"), "\x80");
    EXPECT_EQ(text(shift, "?"), "?");
    EXPECT_EQ(text(ctrl, "e"), "");
    EXPECT_EQ(text(ohne, "\r"), "");
}

}  // namespace
