/* The interface of the chart module libtarvello-diagramm.so.
 *
 * The command-line tools link no Qt: they collect a chart's series themselves
 * and hand it to this module, which they load with dlopen only when a chart
 * is asked for. Plain C, so that neither side depends on the other's C++
 * build. The module keeps no pointer beyond the call.
 *
 * A chart kind is a number in TarvelloDiagramm.Art with a data structure of
 * its own behind TarvelloDiagramm.Daten; a new kind adds both and leaves the
 * others alone. */
#ifndef TARVELLO_DIAGRAMM_H
#define TARVELLO_DIAGRAMM_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Raised when a structure below changes in a way old callers cannot know. */
#define TARVELLO_DIAGRAMM_SCHNITTSTELLE 1

/* The chart kinds. */
#define TARVELLO_DIAGRAMM_SALDO 1   /* tarvello-replay: the balance of one permanence */
#define TARVELLO_DIAGRAMM_FAECHER 2 /* tarvello-sim: the balance across many sessions */

/* The rules that restart the progression, in this order everywhere below. */
#define TARVELLO_NEUSTARTREGELN 3 /* 32 Neustartgrenze, 33 Verlustgrenze, 34 Gewinnstop */

/* One column of the balance chart: a run of consecutive coups. */
typedef struct TarvelloSaldospalte {
    int64_t ErsterCoup; /* numbered from 1 */
    int64_t LetzterCoup;
    int64_t SaldoErster; /* the balance after the first coup of the column */
    int64_t SaldoLetzter;
    int64_t SaldoMin;
    int64_t SaldoMax;
    double Erwartung;     /* the house's expectation after the last coup: start balance - stake so far / 37 */
    int64_t Anfangssaldo; /* the start balance in force after the last coup */
    int64_t Neustarts[TARVELLO_NEUSTARTREGELN]; /* restarts in the column, per rule */
} TarvelloSaldospalte;

/* TarvelloDiagramm.Daten for TARVELLO_DIAGRAMM_SALDO. */
typedef struct TarvelloSaldoverlauf {
    const TarvelloSaldospalte* Spalten; /* in the order of the coups, without gaps */
    size_t AnzahlSpalten;
    int64_t Coups;     /* coups in all columns */
    int64_t Startsaldo; /* the balance before the first coup */
} TarvelloSaldoverlauf;

/* The percentiles of the fan chart, in this order everywhere below. */
#define TARVELLO_FAECHERSTUFEN 5 /* 5, 25, 50, 75 and 95 % */

/* One column of the fan chart: the balances of all sessions after one coup. */
typedef struct TarvelloFaecherspalte {
    int64_t Coup;                              /* after this many coups; 0 is the start */
    double Perzentile[TARVELLO_FAECHERSTUFEN]; /* of the sessions' balances there */
    double Erwartung; /* the house's expectation: start balance - mean stake so far / 37 */
} TarvelloFaecherspalte;

/* TarvelloDiagramm.Daten for TARVELLO_DIAGRAMM_FAECHER. */
typedef struct TarvelloFaecher {
    const TarvelloFaecherspalte* Spalten; /* ascending coups, the first at coup 0 */
    size_t AnzahlSpalten;
    int64_t Coups; /* per session: the last column's coup */
    int64_t Sitzungen;
    int64_t Anfangssaldo;
} TarvelloFaecher;

typedef struct TarvelloDiagramm {
    uint32_t Schnittstelle; /* TARVELLO_DIAGRAMM_SCHNITTSTELLE */
    uint32_t Art;           /* TARVELLO_DIAGRAMM_SALDO or TARVELLO_DIAGRAMM_FAECHER */
    const char* Datei;      /* where to write; ".png" or ".svg" at the end chooses the format */
    int32_t Breite;         /* pixels */
    int32_t Hoehe;
    const char* Titel; /* UTF-8 */
    const void* Daten; /* the kind's data, see Art */
} TarvelloDiagramm;

/* Draws the chart into its file. Returns 0 on success; otherwise writes a
 * German one-line message in UTF-8 (no program name, no line end) into
 * `fehler`, cut to `fehlergroesse` bytes with its terminating NUL, and
 * returns non-zero. Without a Qt platform set, the module uses the
 * offscreen one: no display is needed. */
int tarvello_diagramm_zeichnen(const TarvelloDiagramm* diagramm, char* fehler, size_t fehlergroesse);

typedef int (*TarvelloDiagrammZeichnen)(const TarvelloDiagramm*, char*, size_t);
#define TARVELLO_DIAGRAMM_EINSTIEG "tarvello_diagramm_zeichnen"

#ifdef __cplusplus
}
#endif

#endif
