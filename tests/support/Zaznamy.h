#pragma once
// Filling tables in tests: appends and posts one record, ints to number fields, texts to
// text fields, in field order.
#include "data/Tabulka.h"

#include <QVariantList>

void pridejZaznam(data::Tabulka& tabulka, const QVariantList& hodnoty);
