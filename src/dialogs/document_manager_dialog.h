// The document manager: lists, filters and describes the documents of a folder.
#pragma once

#include <optional>

#include "platform/path.h"

// The document that the user wants loaded, if any. The folder and the mask are remembered in the configuration.
std::optional<Pfad> oeffne_dokumentenverwaltung();
