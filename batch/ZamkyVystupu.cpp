#include "batch/ZamkyVystupu.h"

#include "data/soubory/Disk.h"

#include <QDir>
#include <QFileInfo>

namespace batch {

ZamkyVystupu::ZamkyVystupu(const VolbyVypoctu& volby) {
    QStringList slozky{QDir(QString::fromStdString(volby.vystup)).absolutePath()};
    for (const auto& soubor : {volby.gantt, volby.pracovniListy, volby.rozvrhCsv})
        if (soubor)
            slozky << data::slozkaSouboru(QString::fromStdString(*soubor));
    slozky.removeDuplicates();
    for (const QString& slozka : slozky)
        if (QFileInfo(slozka).isDir())
            zamky_.emplace_back(slozka, data::Rezim::Sdilene);
}

}  // namespace batch
