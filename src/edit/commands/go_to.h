// Jumping to a page, a percentage of the document or a marker, and setting
// markers.
#pragma once

void ex_goto_seite(int seite);  // 0 asks for the page
void ex_goto_prozent(int prozent);
void Ex_set_marker();
void Ex_goto_marker();
