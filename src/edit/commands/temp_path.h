// The configured place for work files.
#pragma once

// Replaces a temporary path that is missing or nearly full by the settings folder, and says so.
void Teste_tempumgebung();
