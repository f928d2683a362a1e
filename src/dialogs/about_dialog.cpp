/*
 * Shows a modal box with the program's icon, name and version, and returns once the user has
 * dismissed it.
 */
#include "dialogs/about_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

#include "platform/dialog.h"
#include "platform/icons.h"

void zeige_ueber_morvek() {
    TDialog_zentriert dialog("Über Morvek");
    auto* zeichen = new QLabel;
    // The pixmap is requested for the dialog's device pixel ratio, so the 72 by 72 icon stays
    // sharp on a scaled display.
    zeichen->setPixmap(symbol("morvek").pixmap(QSize(72, 72), dialog.devicePixelRatioF()));
    auto* text = new QLabel("<h2>MORVEK IV</h2>"
                            "<p>Textverarbeitung für Technik und Wissenschaft</p>"
                            "<p>Version 4.5</p>");
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);

    auto* raster = new QGridLayout(&dialog);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    raster->setSizeConstraint(QLayout::SetFixedSize);
    raster->setContentsMargins(20, 20, 20, 14);
    raster->setSpacing(18);
    raster->addWidget(zeichen, 0, 0, Qt::AlignTop);
    raster->addWidget(text, 0, 1);
    raster->addWidget(knoepfe, 1, 0, 1, 2);
    dialog.exec();
}
