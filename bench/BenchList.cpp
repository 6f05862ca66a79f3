// Reading and writing sheets of 100,000 and 1,000,000 rows (products of ten operations on
// twenty machines): the time and the peak memory of each step, each in a process of its
// own, against the limits of linear work (the larger sheet at most 15 times the time of the
// smaller) and of memory (at most 10 times the file's size + 200 MB).
//
//   koldrava_bench_list [ROWS...]       (default: 100000 1000000)
//
// Steps: reading the sheet (data::nactiSouborCsv); the batch program writing it as tables
// (--csv FILE --zapsat-tabulky DIR) and as a sheet again (--zapsat-csv FILE).
#include "data/ListZadani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A sheet of `radku` operation rows: products of ten operations each, on twenty machines.
void zapisList(const QString& cesta, int radku) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + cesta.toStdString());
    soubor.write("\xEF\xBB\xBFVýrobek;Počet kusů;Pořadí;Operace;Stroj;Seřizovací čas;Čas na kus\r\n");
    QByteArray radek;
    for (int r = 0; r < radku; ++r) {
        const int vyrobek = r / 10 + 1, poradi = r % 10 + 1, stroj = (vyrobek + poradi) % 20 + 1;
        radek = "Zakázka " + QByteArray::number(vyrobek) + " – díl;" + QByteArray::number(vyrobek % 50 + 1) +
                ';' + QByteArray::number(poradi) + ";Opracování " + QByteArray::number(poradi) +
                ";Obráběcí centrum " + QByteArray::number(stroj) + ';' + QByteArray::number(stroj * 15) +
                ';' + QByteArray::number((vyrobek * poradi) % 97 + 1) + "\r\n";
        soubor.write(radek);
    }
}

struct Mereni {
    double sekund;
    double spickaMb;
};

// Runs the program with the arguments in a process of its own, waits for it and takes its
// time and its peak resident memory.
Mereni spust(const std::vector<std::string>& argumenty) {
    std::vector<char*> argv;
    for (const std::string& a : argumenty) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto zacatek = std::chrono::steady_clock::now();
    const pid_t dite = ::fork();
    if (dite == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int stav = 0;
    rusage vyuziti{};
    ::wait4(dite, &stav, 0, &vyuziti);
    const double sekund = std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count();
    if (!WIFEXITED(stav) || WEXITSTATUS(stav) != 0)
        throw std::runtime_error("step failed: " + argumenty[1] + " " + argumenty[2]);
    return {sekund, double(vyuziti.ru_maxrss) / 1024.0};
}

}  // namespace

int main(int argc, char* argv[]) {
    // The reading step, run by this program in a process of its own.
    if (argc == 3 && std::strcmp(argv[1], "--cti") == 0) {
        const VstupniTabulky vstup = data::nactiSouborCsv(QString::fromLocal8Bit(argv[2]));
        return vstup.operace.empty() ? 1 : 0;
    }
    std::vector<int> radky;
    for (int i = 1; i < argc; ++i) radky.push_back(std::stoi(argv[i]));
    if (radky.empty())
        radky = {100000, 1000000};

    const std::string ja = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
    const std::string vypocet = KOLDRAVA_VYPOCET;
    QTemporaryDir slozka;
    std::map<std::string, std::vector<double>> casy;
    std::printf("%9s %8s  %-17s %7s %8s %9s\n", "rows", "file MB", "step", "time s", "peak MB", "limit MB");
    for (const int n : radky) {
        const QString list = slozka.filePath(QStringLiteral("list%1.csv").arg(n));
        zapisList(list, n);
        const double souborMb = double(QFileInfo(list).size()) / (1024.0 * 1024.0);
        const double mez = 10 * souborMb + 200;
        const QString tabulky = slozka.filePath(QStringLiteral("tabulky%1").arg(n));
        const QString znovu = slozka.filePath(QStringLiteral("znovu%1.csv").arg(n));
        const std::pair<std::string, std::vector<std::string>> kroky[] = {
            {"read the sheet", {ja, "--cti", list.toStdString()}},
            {"--zapsat-tabulky",
             {vypocet, "--csv", list.toStdString(), "--zapsat-tabulky", tabulky.toStdString()}},
            {"--zapsat-csv", {vypocet, "--csv", list.toStdString(), "--zapsat-csv", znovu.toStdString()}},
        };
        for (const auto& [krok, argumenty] : kroky) {
            const Mereni m = spust(argumenty);
            casy[krok].push_back(m.sekund);
            std::printf("%9d %8.1f  %-17s %7.2f %8.0f %9.0f%s\n", n, souborMb, krok.c_str(), m.sekund,
                        m.spickaMb, mez, m.spickaMb > mez ? "  OVER THE LIMIT" : "");
            std::fflush(stdout);
        }
        QDir(tabulky).removeRecursively();
        QFile::remove(znovu);
        QFile::remove(list);
    }
    if (radky.size() >= 2) {
        const double kolikrat = double(radky.back()) / double(radky.front());
        std::printf("\ntime of %d rows / time of %d rows (%.0f times the rows; limit 15 for 10 times):\n",
                    radky.back(), radky.front(), kolikrat);
        for (const auto& [krok, c] : casy) std::printf("  %-17s %6.1f\n", krok.c_str(), c.back() / c.front());
    }
    return 0;
}
