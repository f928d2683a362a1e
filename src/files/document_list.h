// What the document manager knows about the documents in a folder, without loading them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "document/text_layout.h"
#include "platform/path.h"

// Reads no more than the header and the text layout. Nothing unless the file is a document of a known version.
std::optional<t_dateidokument> lies_dokumenteninfo(const Pfad& datei);

// Changes only the fields that differ. False if the file is no document any more, or could not be written; the user
// has been told.
bool schreibe_dokumenteninfo(const Pfad& datei, const t_dateidokument& info);

// Title, author and subject of the filter are patterns for `text_ist_enthalten`.
bool passt_zum_filter(const t_dateidokument& info, const t_dateidokument& filter);

struct t_dokumentsuche {
    Pfad ordner;
    Pfad maske;
    bool mit_unterverzeichnissen = false;
    t_dateidokument filter;
};

struct t_listenzeile {
    Pfad pfad;
    std::optional<t_dateidokument> info;  // none for a folder
};

// Each folder searched, followed by its documents. A search of one folder ends with the folders that can be reached
// from it. Links to folders are not followed. `weiter` is asked before each further folder.
std::vector<t_listenzeile> lies_directory(const t_dokumentsuche& suche, const std::function<bool()>& weiter);

// Windows text with one line for each document: path, subject, title and author.
std::string liste_als_text(const std::vector<t_listenzeile>& liste);
