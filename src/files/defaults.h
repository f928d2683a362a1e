// The "Als Standard" buttons: each asks, then stores a layout as the default for new documents.
#pragma once

struct t_text_layout;
struct t_bereichs_layout;

void text_standard(const t_text_layout& layout);
void bereich_standard(const t_bereichs_layout& bereich);
