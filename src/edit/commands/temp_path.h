// The configured place for work files.
#pragma once

// Replaces a temporary path that is missing or nearly full by the settings folder, or where that cannot be written by
// the system's temporary folder, and says which.
void Teste_tempumgebung();
