#!/usr/bin/env python3
"""The layer check on small trees: a tree that keeps the rules passes, and each kind of fault
fails naming the source and the rule."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

KONTROLA = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..",
                                                                     "scripts", "check-layers.py")

README = """# Strom

## Layout

| folder | code | what it holds |
|---|---|---|
| `base/` | headless | the lowest layer |
| `jadro/` | headless | a core |
| `dialogs/` | windows | dialogs |
| `jadro/okna/` | windows | the core's windows |
| `tests/` | any | tests |
| `scripts/` | none | scripts |

## Next
"""

# A tree that keeps every rule: downward includes named from the root, windows over the core,
# a test that includes everything.
DOBRY = {
    "base/Chyba.h": "",
    "jadro/Jadro.h": '#include "base/Chyba.h"\n',
    "jadro/Jadro.cpp": '#include "jadro/Jadro.h"\n#include <QString>\n',
    "dialogs/Dialog.h": '#include "base/Chyba.h"\n',
    "jadro/okna/Okno.h": '#include "jadro/Jadro.h"\n#include "dialogs/Dialog.h"\n',
    "tests/Test.cpp": '#include "jadro/okna/Okno.h"\n#include "tests/Pomoc.h"\n',
    "tests/Pomoc.h": "",
}


SLOZKY = []  # removed after the tests


def strom(soubory, readme=README):
    d = tempfile.mkdtemp()
    SLOZKY.append(d)
    with open(os.path.join(d, "README.md"), "w", encoding="utf-8") as f:
        f.write(readme)
    for cesta, obsah in soubory.items():
        os.makedirs(os.path.join(d, os.path.dirname(cesta)), exist_ok=True)
        with open(os.path.join(d, cesta), "w", encoding="utf-8") as f:
            f.write(obsah)
    return d


def kontrola(d):
    r = subprocess.run([sys.executable, KONTROLA, d], capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


class KontrolaVrstev(unittest.TestCase):
    @classmethod
    def tearDownClass(cls):
        for d in SLOZKY:
            shutil.rmtree(d, ignore_errors=True)

    def test_strom_podle_pravidel_projde(self):
        kod, vystup = kontrola(strom(DOBRY))
        self.assertEqual(kod, 0, vystup)
        self.assertIn("7 includes of 7 sources", vystup)

    def test_kazda_chyba_se_ohlasi(self):
        pripady = [
            ({"jadro/Jadro.cpp": '#include "jadro/okna/Okno.h"\n'},
             'jadro/Jadro.cpp:1: #include "jadro/okna/Okno.h": headless code includes window code (jadro/okna/)'),
            ({"base/Chyba.h": '#include "jadro/Jadro.h"\n'},
             'base/Chyba.h:1: #include "jadro/Jadro.h": jadro/ comes below base/ in the layout table'),
            ({"dialogs/Dialog.h": '#include "jadro/okna/Okno.h"\n'},
             "jadro/okna/ comes below dialogs/"),
            ({"jadro/Jadro.cpp": '\n#include "Jadro.h"\n'},
             'jadro/Jadro.cpp:2: #include "Jadro.h" does not name its folder from the project root '
             '(write "jadro/Jadro.h")'),
            ({"jadro/Jadro.cpp": '#include "tests/Pomoc.h"\n'}, "program code includes tests/"),
            ({"jine/Novy.cpp": ""}, "jine/Novy.cpp: its folder is missing from the layout table"),
            ({"base/okna/Okno.h": ""}, "the folder base/okna/ needs a row of its own"),
            ({"scripts/nastroj.cpp": ""}, "the layout table says scripts/ holds no C++ sources"),
        ]
        for zmena, hlaseni in pripady:
            with self.subTest(hlaseni=hlaseni):
                kod, vystup = kontrola(strom({**DOBRY, **zmena}))
                self.assertEqual(kod, 1, vystup)
                self.assertIn(hlaseni, vystup)
                self.assertIn("layers: 1 fault(s)", vystup)

    def test_poradi_urcuje_tabulka(self):
        # the same tree with the core's windows above the dialogs: windows including a lower row
        prehozena = README.replace("| `dialogs/` | windows | dialogs |\n| `jadro/okna/` | windows | the core's windows |",
                                   "| `jadro/okna/` | windows | the core's windows |\n| `dialogs/` | windows | dialogs |")
        kod, vystup = kontrola(strom(DOBRY, prehozena))
        self.assertEqual(kod, 1, vystup)
        self.assertIn('jadro/okna/Okno.h:2: #include "dialogs/Dialog.h": dialogs/ comes below jadro/okna/', vystup)

    def test_bez_tabulky_neprojde(self):
        kod, vystup = kontrola(strom(DOBRY, "# Strom\n\nNo layout.\n"))
        self.assertNotEqual(kod, 0)
        self.assertIn("no heading '## Layout'", vystup)


if __name__ == "__main__":
    unittest.main()
