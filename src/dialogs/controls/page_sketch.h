// The small picture of a page in the margin dialogs: gutter, text body and, for an area, its header and footer zones.
#pragma once

#include <QWidget>

#include "document/text_layout.h"

// A page as it is seen, in internal units; the margins are those of the turned page for a landscape area.
struct t_seitenskizze {
    i32 breite;
    i32 hoehe;
    const t_text_layout& raender;
    const t_bereichs_layout* zonen = nullptr;

    // From the top and from the bottom edge.
    i32 textanfang() const;
    i32 textende() const;
};

class t_vorschau : public QWidget {
public:
    // Shows the records as they are at each `update`.
    explicit t_vorschau(const t_seitenskizze& seite) : m_seite(seite) {}

    QSize sizeHint() const override { return {200, 240}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    t_seitenskizze m_seite;
};
