// Vector graphics as graphic chains, with the records of older versions (docs/formats/graphics.md).
#pragma once

#include "graphics/model/object_storage.h"
#include "graphics/vector/objects.h"

// Objects that would draw nothing are left out; without any other the chain is empty.
// The reserved bytes of the header are carried over from `vorlage`.
t_graphikkette speichere_grafik(const t_grafikobjekte& objekte, i32 hoehe = t_systemgrafik_header::ohne_groesse,
                                i32 breite = t_systemgrafik_header::ohne_groesse,
                                const t_systemgrafik_header& vorlage = {});

// A chain of another kind has no objects and counts as damaged.
t_geladene_objekte<t_grafiknutzlast> lade_grafik(const t_graphikkette& kette);

// The objects of a chain from a file or the clipboard, which must be whole and hold some.
std::optional<t_grafikobjekte> lade_unversehrte_grafik(const std::optional<t_graphikkette>& kette);
