#pragma once
// The chart as a picture: an image of a given size, and a PNG file of it drawn at a multiple
// of that size, so that it stays sharp when printed. Drawing text needs a QGuiApplication (a
// program without a display creates one on the "offscreen" platform).
#include "gantt/Diagram.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace gantt {

// Fonts, and so every measuring and drawing of text, need a QGuiApplication; without one Qt
// aborts the program. Throws Chyba when there is none.
void vyzadujGrafiku();

// The size a chart is saved at when nobody chose one: 1200 pixels wide, and high enough
// for every row, at least 600.
QSize vychoziVelikost(const VysledekVypoctu& obsah, const calendar::PracovniCas* kalendar = nullptr);

// The chart placed for `velikost` and drawn with `meritko` pixels for each of its pixels; with
// a calendar, on it.
QImage obrazekDiagramu(const VysledekVypoctu& obsah, QSize velikost, double meritko = 1,
                       const calendar::PracovniCas* kalendar = nullptr);

// How many pixels the PNG file has for each pixel of the chart: twice the screen's.
constexpr double meritkoPng = 2;

// Writes the chart as a PNG file, whatever the name's extension; an invalid size stands for
// vychoziVelikost(). The file is replaced only by a whole picture, never through a link.
// Throws Chyba naming the file and the reason when it cannot be written.
void ulozPng(const VysledekVypoctu& obsah, const QString& cesta, QSize velikost = {},
             double meritko = meritkoPng, const calendar::PracovniCas* kalendar = nullptr);

}  // namespace gantt
