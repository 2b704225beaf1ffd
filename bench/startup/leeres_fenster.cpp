// The baseline of the start-up benchmark: a bare Qt window with as many
// labels, buttons and input fields as the main window, shown and hidden alike,
// and nothing else. bench_startup counts the main window's controls and
// passes them as arguments:
//
//   leeres_fenster BREITE HOEHE LABELS KNOEPFE FELDER VERDECKTE_LABELS VERDECKTE_KNOEPFE VERDECKTE_FELDER

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace {

// Lays the controls out in a grid of small cells, one after the other.
class Raster {
public:
    explicit Raster(QWidget* fenster) : fenster_(fenster) {}

    template <class Bauteil>
    void Anlegen(int anzahl, bool sichtbar)
    {
        for (int i = 0; i < anzahl; ++i) {
            auto* bauteil = new Bauteil(fenster_);
            if constexpr (!std::is_same_v<Bauteil, QLineEdit>) bauteil->setText(QString::number(naechste_));
            bauteil->setGeometry((naechste_ % 5) * 38, (naechste_ / 5) * 20, 36, 18);
            bauteil->setVisible(sichtbar);
            ++naechste_;
        }
    }

private:
    QWidget* fenster_;
    int naechste_ = 0;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 9) {
        std::fprintf(stderr, "usage: %s width height labels buttons fields hidden-labels hidden-buttons "
                             "hidden-fields\n", argv[0]);
        return 2;
    }
    auto zahl = [&](int i) { return std::atoi(argv[i]); };

    QWidget fenster;
    fenster.resize(zahl(1), zahl(2));
    Raster raster(&fenster);
    raster.Anlegen<QLabel>(zahl(3), true);
    raster.Anlegen<QPushButton>(zahl(4), true);
    raster.Anlegen<QLineEdit>(zahl(5), true);
    raster.Anlegen<QLabel>(zahl(6), false);
    raster.Anlegen<QPushButton>(zahl(7), false);
    raster.Anlegen<QLineEdit>(zahl(8), false);
    fenster.show();
    return app.exec();
}
