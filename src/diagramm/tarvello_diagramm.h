/* The interface of the chart module libtarvello-diagramm.so.
 *
 * The command-line programs link no Qt: they collect a chart's series
 * themselves (zeichnung/diagrammdaten.h) and hand it to this module, which
 * they load with dlopen only when a chart is asked for. Plain C, so that
 * neither side depends on the other's C++ build. The module keeps no
 * pointer beyond the call.
 *
 * A chart kind is a number in TarvelloDiagramm.Art with a data structure of
 * its own behind TarvelloDiagramm.Daten; a new kind adds both and leaves the
 * others alone. */
#ifndef TARVELLO_DIAGRAMM_H
#define TARVELLO_DIAGRAMM_H

#include <stddef.h>
#include <stdint.h>

#include "zeichnung/diagrammdaten.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Raised when a structure below changes in a way old callers cannot know. */
#define TARVELLO_DIAGRAMM_SCHNITTSTELLE 2

/* The chart kinds and their data. */
#define TARVELLO_DIAGRAMM_SALDO 1   /* TarvelloSaldoverlauf: the balance of one permanence (tarvello-replay) */
#define TARVELLO_DIAGRAMM_FAECHER 2 /* TarvelloFaecher: the balance across many sessions (tarvello-sim) */
#define TARVELLO_DIAGRAMM_VERGLEICH 3 /* TarvelloVergleich: the variants of a comparison (tarvello-sim --variante) */
#define TARVELLO_DIAGRAMM_RASTER 4    /* TarvelloRaster: a map of settings (tarvello-sim --raster) */

/* The picture's file formats. */
#define TARVELLO_DIAGRAMM_PNG 1
#define TARVELLO_DIAGRAMM_SVG 2

/* The picture's size in pixels: what the programs draw unless told
 * otherwise, and the bounds of what they and the module accept. */
#define TARVELLO_DIAGRAMM_BREITE 1200
#define TARVELLO_DIAGRAMM_HOEHE 600
#define TARVELLO_DIAGRAMM_KLEINSTE_BREITE 300
#define TARVELLO_DIAGRAMM_KLEINSTE_HOEHE 200
#define TARVELLO_DIAGRAMM_GROESSTE_SEITE 10000

typedef struct TarvelloDiagramm {
    uint32_t Schnittstelle; /* TARVELLO_DIAGRAMM_SCHNITTSTELLE */
    uint32_t Art;           /* TARVELLO_DIAGRAMM_SALDO, _FAECHER, _VERGLEICH or _RASTER */
    uint32_t Format;        /* TARVELLO_DIAGRAMM_PNG or TARVELLO_DIAGRAMM_SVG */
    int32_t Breite;         /* pixels */
    int32_t Hoehe;
    const char* Titel; /* UTF-8 */
    const void* Daten; /* the kind's data, see Art */
} TarvelloDiagramm;

/* Takes the picture's bytes, the whole file, during the call that drew it;
 * `ziel` is the caller's own pointer. Must not throw. */
typedef void (*TarvelloBildAnnehmen)(void* ziel, const char* bytes, size_t anzahl);

/* Draws the chart in memory and hands the picture's bytes to `annehmen`,
 * once; the module writes no file (the program does, replacing the old
 * one whole or not at all). Returns 0 on success; otherwise writes a
 * German one-line message in UTF-8 (no program name, no line end) into
 * `fehler`, cut to `fehlergroesse` bytes with its terminating NUL, and
 * returns non-zero. Without a Qt platform set, the module uses the
 * offscreen one: no display is needed. Nothing of Qt's own reaches
 * standard error. */
int tarvello_diagramm_bild(const TarvelloDiagramm* diagramm, TarvelloBildAnnehmen annehmen, void* ziel, char* fehler,
                           size_t fehlergroesse);

typedef int (*TarvelloDiagrammBild)(const TarvelloDiagramm*, TarvelloBildAnnehmen, void*, char*, size_t);
/* A new name with each new signature: an older module is told apart before it is called. */
#define TARVELLO_DIAGRAMM_EINSTIEG "tarvello_diagramm_bild"

#ifdef __cplusplus
}
#endif

#endif
