#pragma once
// The window that moves the whole input to and from a spreadsheet: "Načíst ze souboru…"
// replaces the current input by a sheet's or a job-shop file's, after the question; "Uložit
// do souboru CSV…" writes the current input as a sheet.
//
//   TImportExportForm --> data::ListZadani, data::ZadaniJobShop (sheet, job-shop file <-> VstupniTabulky)
//        |--> saved::nahradZadani (tables replaced in one step)
//        '--> Dialogy: file dialogs, messages, the question
#include "data/Uloziste.h"

#include <QDialog>

class QPushButton;

class TImportExportForm : public QDialog {
    Q_OBJECT
public:
    explicit TImportExportForm(data::Uloziste& uloziste, QWidget* parent = nullptr);

    QPushButton* Nacist;
    QPushButton* Ulozit;
    QPushButton* Zpet;

private:
    void NacistClick();
    void UlozitClick();

    data::Uloziste& uloziste_;
};
