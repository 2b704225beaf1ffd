/* The series the charts draw, as plain C structures: the contract between
 * the analyses that collect them (backtest::Saldoverlauf,
 * simulation::Faecherbild), which use no Qt, and the drawing that shows
 * them. Nothing here needs C++ or Qt, so the command-line programs include
 * it without linking the drawing, and the chart module takes it through
 * its plain-C entry point (diagramm/tarvello_diagramm.h). */
#ifndef TARVELLO_DIAGRAMMDATEN_H
#define TARVELLO_DIAGRAMMDATEN_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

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

/* Appends `danach`, the column of the coups right after those of `spalte`,
 * to `spalte`: the one rule for merging columns, where the series is
 * collected and where a chart fits it to its pixels. */
static inline void TarvelloSaldospalteAnhaengen(TarvelloSaldospalte* spalte, const TarvelloSaldospalte* danach)
{
    spalte->LetzterCoup = danach->LetzterCoup;
    spalte->SaldoLetzter = danach->SaldoLetzter;
    if (danach->SaldoMin < spalte->SaldoMin) spalte->SaldoMin = danach->SaldoMin;
    if (danach->SaldoMax > spalte->SaldoMax) spalte->SaldoMax = danach->SaldoMax;
    spalte->Erwartung = danach->Erwartung;
    spalte->Anfangssaldo = danach->Anfangssaldo;
    for (int regel = 0; regel < TARVELLO_NEUSTARTREGELN; ++regel) spalte->Neustarts[regel] += danach->Neustarts[regel];
}

/* The balance of one permanence over its coups, or over a part of them. */
typedef struct TarvelloSaldoverlauf {
    const TarvelloSaldospalte* Spalten; /* in the order of the coups, without gaps */
    size_t AnzahlSpalten;
    int64_t Coups;      /* coups in all columns */
    int64_t Startsaldo; /* the balance before the first coup of the columns */
    int64_t VorCoups;   /* coups played before the first column: 0 for a whole permanence, more for a part */
} TarvelloSaldoverlauf;

/* The percentiles of the fan chart, in this order everywhere below. */
#define TARVELLO_FAECHERSTUFEN 5 /* 5, 25, 50, 75 and 95 % */

/* One column of the fan chart: the balances of all sessions after one coup. */
typedef struct TarvelloFaecherspalte {
    int64_t Coup;                              /* after this many coups; 0 is the start */
    double Perzentile[TARVELLO_FAECHERSTUFEN]; /* of the sessions' balances there */
    double Erwartung; /* the house's expectation: start balance - mean stake so far / 37 */
} TarvelloFaecherspalte;

/* The balance of many sessions over their coups. */
typedef struct TarvelloFaecher {
    const TarvelloFaecherspalte* Spalten; /* ascending coups, the first at coup 0 */
    size_t AnzahlSpalten;
    int64_t Coups; /* per session: the last column's coup */
    int64_t Sitzungen;
    int64_t Anfangssaldo;
} TarvelloFaecher;

/* Variants of a comparison played on the same spins: a fan per variant,
 * drawn together as their medians and their 25-75 % bands. */
typedef struct TarvelloVergleich {
    const TarvelloFaecher* Varianten; /* the same coups and columns in each */
    const char* const* Namen;         /* one per variant, UTF-8: its settings for the legend */
    size_t AnzahlVarianten;
} TarvelloVergleich;

/* One cell of a map of settings: the result per session, expected from the
 * stake and measured, each with its standard error (NaN where there is none). */
typedef struct TarvelloRasterzelle {
    double Erwartet;
    double ErwartetFehler;
    double Gemessen;
    double GemessenFehler;
} TarvelloRasterzelle;

/* The axes of a map, at most two. */
#define TARVELLO_RASTERACHSEN 2

/* A map of settings played on the same spins: one axis drawn as lines with
 * their 95 % bands over the setting's values, two as a heat map. */
typedef struct TarvelloRaster {
    const TarvelloRasterzelle* Zellen; /* the first axis outermost: cell (i, j) at i * AnzahlWerte[1] + j */
    size_t AnzahlAchsen;               /* 1 or 2 */
    const char* Namen[TARVELLO_RASTERACHSEN]; /* the axes' settings, UTF-8 */
    const int64_t* Werte[TARVELLO_RASTERACHSEN]; /* each axis's values, ascending */
    size_t AnzahlWerte[TARVELLO_RASTERACHSEN];
    size_t Referenz; /* the cell the others are compared with */
    size_t Beste;    /* the cell with the best expected result (least staked), the reference on a tie */
} TarvelloRaster;

#ifdef __cplusplus
}
#endif

#endif
