/*
 * Turns the folder macros, fixed at compile time, into paths.
 */
#include "support/environment.h"

Pfad quellordner() {
    return Pfad(SOURCE_DIR);
}

Pfad programmordner() {
    return Pfad(BIN_DIR);
}
