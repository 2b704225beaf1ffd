#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace tarvello::zeichnung {

enum class Bildformat { Png, Svg };

// The bytes of a picture file of `groesse` pixels that `malen` paints, made
// in memory: the caller decides where they go and how the file is replaced.
// Throws Diagrammfehler when the picture cannot be made, and for SVG where
// the build has no Qt Svg (TARVELLO_MIT_SVG 0, on Windows).
QByteArray Bilddatei(Bildformat format, const QSize& groesse, const QString& titel,
                     const std::function<void(QPainter&)>& malen);

}  // namespace tarvello::zeichnung
