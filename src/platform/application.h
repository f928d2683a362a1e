// What both programs do right after creating their QApplication.
#pragma once

// Makes Qt's own dialogs and buttons speak German, and keeps the C library's number format independent of the locale.
void richte_qt_ein();
