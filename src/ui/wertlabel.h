#pragma once

#include <QLabel>
#include <QRect>

// A label with a fixed place and size that shows a value. It never clips its
// value: when a long or negative number needs more room than the designed
// width, the label keeps its right edge (its centre, when centred) and grows
// to the left; a shorter value brings it back to its designed size.
class Wertlabel : public QLabel {
    Q_OBJECT

public:
    Wertlabel(QWidget* parent, const QString& name, const QRect& feld, Qt::Alignment ausrichtung);

    void Anzeigen(const QString& wert);

private:
    QRect feld_;  // place and size as designed
};
