// Makes paragraphs, layouts and areas of the current document from the contents of a file.
#pragma once

#include "files/stored_document.h"

struct t_para;

// Fills a document that has no paragraph yet. Its last paragraph is an empty one.
void baue_dokument_auf(t_gespeichertes_dokument inhalt);

// Unchained paragraphs, each with a paragraph end, for insertion. A base layout that the document already has keeps
// the document's definition.
std::vector<t_para*> erzeuge_blockabsaetze(t_gespeichertes_dokument inhalt);

// The storage chain of a graphic that is inserted. It gets a time stamp of its own, which keys the picture cache.
t_para* erzeuge_kopie_der_graphik(std::vector<Bytes> stuecke);
