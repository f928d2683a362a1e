// Headers, footnotes, areas and printed pages for tests and benchmarks. Texts are in the notation of test_document.h.
#pragma once

#include <string>
#include <vector>

#include "document/paragraph_layout.h"
#include "layout/print_run.h"

// Opens that text of the cursor's area, types into it and closes it, as a user would.
void schreibe_nebentext(t_dokumentenart art, std::string_view text);

// Inserts an automatic footnote at the cursor and writes its text.
void schreibe_fussnote(std::string_view text);

// Lets that paragraph start an area, on a new page.
t_bereichs_layout& beginne_bereich_bei(int absatznummer);

// The paragraph's own layout, with these components valid.
t_absatz_layout& lokales_layout(int absatznummer, t_komponenten komponenten);

// Brings the pages up to date and returns, for each, the text from its opening break to the end of that line.
std::vector<std::string> seitenanfaenge();

// Prints the current document into a file of that name in the test's folder, and each job after a change of
// orientation into the file that is proposed for it.
Pfad drucke_pdf(const t_druckoptionen& optionen = {}, std::string_view name = "druck.pdf");

// The words of each page as pdftotext finds them, in the order of printing and separated by blanks.
std::vector<std::string> pdf_seiten(const Pfad& pdf);

struct t_pdf_wort {
    double links = 0;  // points from the paper's top left corner
    double oben = 0;
};

// Throws if the page has no such word.
t_pdf_wort finde_im_pdf(const Pfad& pdf, int seite, std::string_view wort);
