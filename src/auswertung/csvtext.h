#pragma once

#include <QByteArray>
#include <string>
#include <vector>

#include "bericht/posten.h"
#include "bericht/rasterbericht.h"
#include "bericht/vergleichsbericht.h"

namespace tarvello::auswertung {

// A report as CSV, as German spreadsheets read it: fields separated by
// semicolons, quoted where they hold one, a quote or a line end; the blocks
// of the report one after the other, an empty line between them, in the
// words and figures of the text report.
class Csvtext {
public:
    void Zeile(const std::vector<std::string>& felder);
    void Leerzeile() { text_ += '\n'; }
    // A block of report lines under `titel`: label, figure, remark.
    void Posten(const std::string& titel, const std::vector<bericht::Posten>& posten);
    // Paragraphs of a report's text, one field a line, unbroken.
    void Absaetze(const std::vector<std::string>& absaetze);
    // A table of a comparison under `titel`: label, then a column each.
    void Tabelle(const std::string& titel, const bericht::Vergleichstabelle& tabelle);
    // A table of a map under `titel`: its head, then a row each.
    void Tabelle(const std::string& titel, const bericht::Rastertabelle& tabelle);

    QByteArray Text() const { return QByteArray::fromStdString(text_); }

private:
    std::string text_;
};

}  // namespace tarvello::auswertung
