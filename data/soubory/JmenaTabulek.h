#pragma once
// The file names of the program's four tables, in lower case: the table definitions name
// their files by them, and the whole-file writing refuses to replace any of them.
#include <array>

namespace data {

inline constexpr char souborStroju[] = "mashiny.dbf";
inline constexpr char souborVyrobku[] = "vyrobky.dbf";
inline constexpr char souborOperaci[] = "operace.dbf";
inline constexpr char souborAdresare[] = "adresar.dbf";
inline constexpr std::array<const char*, 4> souboryTabulek{souborStroju, souborVyrobku, souborOperaci,
                                                           souborAdresare};

}  // namespace data
