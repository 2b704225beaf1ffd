#pragma once

#include <array>
#include <cstddef>

#include <QFrame>

#include "core/feldmaske.h"

class QLabel;
class QMouseEvent;
class Wertlabel;

// The board "Panel4" of the main window, laid out as on the roulette table:
// a cell for each number, Label40 (zero) to Label76, shown while the number
// is bet, and below them "Coup:" with the coup number.
class Brett : public QFrame {
    Q_OBJECT

public:
    static constexpr std::size_t AnzahlFelder = 37;

    explicit Brett(QWidget* eltern);

    // Shows the cell of each marked number, hides the others.
    void Anzeigen(const tarvello::Feldmaske& feldmarken, const QString& coup);

signals:
    // The left button was released over the bare board: over no shown cell,
    // "Coup:" or the coup number.
    void Geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::array<QLabel*, AnzahlFelder> felder_{};  // the cell of number n is Label40 + n
    Wertlabel* label99_ = nullptr;
};
