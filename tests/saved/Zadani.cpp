#include "tests/saved/Zadani.h"

#include "saved/SpravaZaloh.h"

#include <QDir>
#include <QFile>

void zadejVzor(data::Uloziste& uloziste) {
    pridejZaznam(uloziste.Table1, {1, QStringLiteral("Fréza"), 30});
    pridejZaznam(uloziste.Table1, {2, QStringLiteral("Soustruh"), 15});
    pridejZaznam(uloziste.Table2, {1, QStringLiteral("Hřídel"), 5});
    pridejZaznam(uloziste.Table3, {1, 1, 1, 20, QStringLiteral("Řezání"), 1});
    pridejZaznam(uloziste.Table3, {2, 2, 1, 35, QStringLiteral("Soustružení"), 2});
    pridejZaznam(uloziste.Table3, {3, 1, 1, 10, QStringLiteral("Sražení hran"), 3});
}

QStringList obsahTabulky(data::Tabulka& tabulka) {
    const bool filtrovano = tabulka.filtrZapnut();
    tabulka.zapniFiltr(false);
    QStringList radky;
    for (tabulka.prvni(); !tabulka.jeKonec(); tabulka.dalsi()) {
        QStringList pole;
        for (int k = 1; k <= static_cast<int>(tabulka.definice().pole.size()); ++k) pole << tabulka.text(k);
        radky << pole.join(QLatin1Char(';'));
    }
    tabulka.zapniFiltr(filtrovano);
    return radky;
}

QStringList obsahZadani(data::Uloziste& uloziste) {
    QStringList vse;
    for (data::Tabulka* tabulka : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3})
        vse << tabulka->definice().soubor + QLatin1Char(':') << obsahTabulky(*tabulka);
    return vse;
}

QStringList obsahAdresare(data::Tabulka& adresar) {
    QStringList zaznamy;
    for (const QString& radek : obsahTabulky(adresar))
        zaznamy << QString(radek).replace(QLatin1Char(';'), QLatin1Char('='));
    return zaznamy;
}

QByteArray bajty(const QString& soubor) {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList souboryVe(const QString& slozka) {
    return QDir(slozka).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

ZadaniTest::ZadaniTest() {
    uloziste.spust(slozka.cesta(), [](const QString&) { return false; });
}

QString ZadaniTest::slozkaZalohy(int cislo) const {
    return saved::slozkaZalohy(uloziste.PracovniAdresar, cislo);
}

std::vector<QByteArray> ZadaniTest::souboryZadani(const QString& adresar) const {
    std::vector<QByteArray> obsah;
    for (const data::Tabulka* tabulka : {&uloziste.Table1, &uloziste.Table2, &uloziste.Table3})
        obsah.push_back(bajty(QDir(adresar).filePath(tabulka->definice().soubor)));
    return obsah;
}
