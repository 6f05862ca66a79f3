#pragma once
// The chart as a picture: an image of a given size, and a PNG file of it. Drawing text needs
// a QGuiApplication (a program without a display creates one on the "offscreen" platform).
#include "Diagram.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace gantt {

// The size a chart is saved at when nobody chose one: 1200 pixels wide, and high enough
// for every row, at least 600.
QSize vychoziVelikost(const ObsahDiagramu& obsah);

QImage obrazekDiagramu(const ObsahDiagramu& obsah, QSize velikost);

// Writes the chart as a PNG file, whatever the name's extension; an invalid size stands for
// vychoziVelikost(). The file is replaced only by a whole picture, never through a link.
// Throws Chyba naming the file and the reason when it cannot be written.
void ulozPng(const ObsahDiagramu& obsah, const QString& cesta, QSize velikost = {});

}  // namespace gantt
