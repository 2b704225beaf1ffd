#include "ui/brett.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>

#include "core/rad.h"
#include "ui/fensterbau.h"
#include "ui/wertlabel.h"

namespace {

// Zero across the top, then three columns and twelve rows, 1 2 3 in the top
// row down to 34 35 36.
QRect Feldort(int zahl)
{
    if (zahl == 0) return {32, 8, 41, 17};
    const int spalte = (zahl - 1) % 3;
    const int reihe = (zahl - 1) / 3;
    return {8 + 32 * spalte, 32 + 24 * reihe, 25, 17};
}

QColor Feldfarbe(int zahl)
{
    if (zahl == 0) return fensterbau::clGreen;
    return tarvello::IstRot(zahl) ? fensterbau::clRed : fensterbau::clBlack;
}

QFont Brettschrift()
{
    QFont schrift("Arial");
    schrift.setPixelSize(16);
    schrift.setBold(true);
    return schrift;
}

}  // namespace

Brett::Brett(QWidget* eltern) : QFrame(eltern)
{
    setObjectName("Panel4");
    fensterbau::Panelrahmen(this);
    setGeometry(72, 64, 105, 345);
    for (int zahl = 0; zahl < static_cast<int>(felder_.size()); ++zahl) {
        const QString name = QString("Label%1").arg(40 + zahl);
        QLabel* feld = fensterbau::Zelle(this, name, QString::number(zahl), Feldort(zahl));
        feld->setFont(Brettschrift());
        fensterbau::Schriftfarbe(feld, Feldfarbe(zahl));
        feld->hide();
        felder_[zahl] = feld;
    }
    fensterbau::Beschriftung(this, "Label98", "Coup:", {8, 320}, fensterbau::Schnitt::fett);
    label99_ = new Wertlabel(this, "Label99", {48, 320, 25, 13}, Qt::AlignCenter);
    fensterbau::Fett(label99_);
}

void Brett::Anzeigen(const tarvello::Feldmaske& feldmarken, const QString& coup)
{
    for (std::size_t zahl = 0; zahl < felder_.size(); ++zahl)
        felder_[zahl]->setVisible(feldmarken[static_cast<int>(zahl)]);
    label99_->Anzeigen(coup);
}

// The shown cells, "Coup:" and the coup number take their clicks: a release
// over them reaches the board as well, but only one over the bare board counts.
void Brett::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint ort = event->position().toPoint();
    const bool aufBrett = rect().contains(ort) && childAt(ort) == nullptr;
    if (event->button() == Qt::LeftButton && aufBrett) emit Geklickt();
    QFrame::mouseReleaseEvent(event);
}
