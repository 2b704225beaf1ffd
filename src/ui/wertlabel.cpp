#include "ui/wertlabel.h"

#include <algorithm>

Wertlabel::Wertlabel(QWidget* parent, const QString& name, const QRect& feld, Qt::Alignment ausrichtung)
    : QLabel(parent), feld_(feld)
{
    setObjectName(name);
    setAlignment(ausrichtung);
    setGeometry(feld_);
}

void Wertlabel::Anzeigen(const QString& wert)
{
    setText(wert);
    const int breite = std::max(feld_.width(), sizeHint().width());
    const int zuwachs = breite - feld_.width();
    // Centred values grow to both sides, all others to the left only.
    const int links = (alignment() & Qt::AlignHCenter) ? feld_.x() - (zuwachs + 1) / 2 : feld_.x() - zuwachs;
    setGeometry(links, feld_.y(), breite, feld_.height());
    // At its designed size the label leaves its neighbours' text alone; grown,
    // it covers what it overlaps instead of mixing the two texts.
    setAutoFillBackground(zuwachs > 0);
}
