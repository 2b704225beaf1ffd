#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace tarvello::zeichnung {

// Writes a picture of `groesse` pixels that `malen` paints: a PNG or an SVG
// by the file's ending. Throws Diagrammfehler when the file cannot be
// written.
void BildSchreiben(const char* datei, const QSize& groesse, const QString& titel,
                   const std::function<void(QPainter&)>& malen);

}  // namespace tarvello::zeichnung
