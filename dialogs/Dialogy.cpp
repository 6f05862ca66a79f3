#include "dialogs/Dialogy.h"

#include "dialogs/VkladForm.h"
#include "dialogs/ZpravaForm.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStyleFactory>

namespace {
// Dialogs stand above whichever window of the program is showing.
QWidget* vlastnikDialogu() {
    if (QWidget* modalni = QApplication::activeModalWidget())
        return modalni;
    return QApplication::activeWindow();
}

// The extension of a name filter's first pattern ("Tabulky CSV *.csv (*.csv)" gives "csv"),
// empty for a filter such as "(*)" that names none.
QString priponaZFiltru(const QString& filtr) {
    static const QRegularExpression vzor(QStringLiteral("\\(\\*\\.(\\w+)[ )]"));
    return vzor.match(filtr).captured(1);
}
}  // namespace

bool Dialogy::Zprava(const QString& text, DruhZpravy druh) {
    TZpravaForm dialog(vlastnikDialogu());
    dialog.nastav(text, druh);
    dialog.exec();
    return dialog.Potvrzeno;
}

bool Dialogy::Vlozit(const QString& vyzva, QString& hodnota) {
    TVkladForm dialog(vlastnikDialogu());
    dialog.nastav(vyzva, hodnota);
    dialog.exec();
    if (dialog.Potvrzeno)
        hodnota = dialog.Hodnota;
    return dialog.Potvrzeno;
}

std::optional<QString> souborKUlozeni(QWidget* rodic, const QString& titulek, const QString& slozka,
                                      const QStringList& filtry, const QString& navrh,
                                      PriponaFiltru pripona) {
    QFileDialog dialog(rodic, titulek, slozka);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filtry);
    if (pripona == PriponaFiltru::Pridat) {
        // The dialog adds the default suffix to a name without a dot, before the overwrite
        // question sees the name; it follows the filter the user chooses.
        dialog.setDefaultSuffix(priponaZFiltru(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& filtr) { dialog.setDefaultSuffix(priponaZFiltru(filtr)); });
    }
    dialog.selectFile(navrh);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString cesta = dialog.selectedFiles().constFirst();
    if (!smiSePrepsat(cesta))
        return std::nullopt;
    return cesta;
}

void ohlasUlozeni(const QString& co, const QString& soubor) {
    Dialogy::Zprava(QStringLiteral("%1 do souboru %2.").arg(co, soubor), DruhZpravy::Oznameni);
}

bool smiSePrepsat(const QString& cesta) {
    return !QFileInfo::exists(cesta) ||
           Dialogy::Zprava(QStringLiteral("Soubor tohoto jména již existuje. Přepsat soubor ?"),
                           DruhZpravy::Otazka);
}

std::optional<QString> pdfKUlozeni(QWidget* rodic, const QString& titulek, const QString& slozka,
                                   const QString& navrh) {
    return souborKUlozeni(
        rodic, titulek, slozka,
        {QStringLiteral("Dokumenty PDF *.pdf (*.pdf)"), QStringLiteral("Všechny soubory *.* (*)")}, navrh,
        PriponaFiltru::Pridat);
}

// A file name ending in .pdf turns the printer into a PDF writer: the format it had is put
// back, so that the dialog still opens on the printer, and the dialog, which offers the file
// name it finds, drops the name again when the user prints on a printer.
void nabidniSouborTisku(QPrinter& tiskarna, const QString& cesta) {
    const QPrinter::OutputFormat format = tiskarna.outputFormat();
    tiskarna.setOutputFileName(cesta);
    tiskarna.setOutputFormat(format);
}

bool tiskovyDialog(QPrinter& tiskarna, QWidget* rodic) {
    QPrintDialog dialog(&tiskarna, rodic);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> souborKNacteni(QWidget* rodic, const QString& titulek, const QString& slozka,
                                      const QStringList& filtry) {
    QFileDialog dialog(rodic, titulek, slozka);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filtry);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void nastavVzhled(QApplication& aplikace) {
    aplikace.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The windows' fixed sizes were drawn for a small 8-point sans serif; Liberation Sans
    // at 11 pixels has the same metrics on every screen resolution.
    QFont pismo(QStringLiteral("Liberation Sans"));
    pismo.setPixelSize(11);
    aplikace.setFont(pismo);
}
