#pragma once
// What the program reads from outside, driven by arbitrary bytes: each function hands the
// bytes to one reader the way the program does and checks what comes back. A refusal with
// a Czech message (Chyba) is a correct answer; anything else that escapes, or a broken
// check (PorusenaPodminka), is a fault. The fuzz targets call these functions, and so does
// the test that replays the kept inputs in tests/fuzz-corpus.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace fuzz {

// A check of the reader's answer that failed: a fault of the program, never of the input.
class PorusenaPodminka : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The bytes as a table file, opened as each of the four tables: every record and field is
// read, a filter applied; a table that opens is then written to (append, change, delete,
// empty) and read back.
void zkusTabulku(const std::uint8_t* data, std::size_t velikost);

// The bytes as UTF-8 text typed into an edit: the editors' number rule and the computation
// dialog's, compared with a plain reading of the same text; lines as the dialog's five edits.
void zkusCislo(const std::uint8_t* data, std::size_t velikost);

// The bytes as the batch program's arguments, separated by NUL bytes.
void zkusVolby(const std::uint8_t* data, std::size_t velikost);

// The bytes as rows of the three input tables (ids, times, counts, order numbers): the
// model's input check, and on an accepted input the construction of the model, its
// evaluation against the plain one and a short run of the chosen method.
void zkusZadani(const std::uint8_t* data, std::size_t velikost);

// The bytes as a CSV file saved by a spreadsheet program: the records read, written as a
// sheet and read again give the same fields; read as a whole input, one taken in keeps the
// editors' rules, is the same read from the records or from the file, and reads back the
// same from its export.
void zkusCsv(const std::uint8_t* data, std::size_t velikost);

}  // namespace fuzz
