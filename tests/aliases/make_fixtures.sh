#!/bin/bash
# Makes the alias workbook fixtures beside this script. Needs LibreOffice
# (libreoffice-calc-nogui) and its Python bridge (python3-uno); only run by
# hand when a fixture changes, never by the build or the tests.
#   aliases.xls            from aliases.fods (two sheets, mixed cells)
#   empty_first_sheet.xls  from empty_first_sheet.fods
#   formula.xls            from formula.fods (nicknames given by formulas)
#   stray_cell.xls         from stray_cell.fods (a cell at IV65536)
#   long_cell.xls          an alias whose nickname is 20,000 characters long
#   protected.xls          aliases.fods saved with the password "secret"
#   corrupt.xls            aliases.xls cut short
#   not_xls.xls            a plain text file
# Workbooks the office program cannot make (damaged in one known way, or one
# text in every cell) are written at test time by xls_writer.h beside this.
set -euo pipefail
cd "$(dirname "$0")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A private profile, so a running office instance is neither used nor disturbed.
profile="-env:UserInstallation=file://$work/profile"

long=$(head -c 20000 /dev/zero | tr '\0' A)
sed -e "s|<text:p>Ali</text:p>|<text:p>$long</text:p>|" -e '/<!--/,/-->/d' aliases.fods > "$work/long_cell.fods"

soffice --headless "$profile" --convert-to 'xls:MS Excel 97' --outdir . \
    aliases.fods empty_first_sheet.fods formula.fods stray_cell.fods "$work/long_cell.fods"

# Saving with a password needs the office's scripting bridge.
/usr/bin/python3 - "$profile" "$PWD/aliases.fods" "$PWD/protected.xls" <<'PY'
import subprocess, sys, time
import uno
from com.sun.star.beans import PropertyValue

def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p

profile, source, target = sys.argv[1:4]
pipe = "rzt_fixtures_%d" % time.time_ns()
office = subprocess.Popen(["soffice", "--headless", "--norestore", profile,
                           "--accept=pipe,name=%s;urp;" % pipe])
local = uno.getComponentContext()
resolver = local.ServiceManager.createInstanceWithContext(
    "com.sun.star.bridge.UnoUrlResolver", local)
for _ in range(150):
    try:
        context = resolver.resolve(
            "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        break
    except Exception:
        time.sleep(0.2)
else:
    office.kill()
    sys.exit("office did not start")
desktop = context.ServiceManager.createInstanceWithContext(
    "com.sun.star.frame.Desktop", context)
doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(source), "_blank", 0,
                                   (prop("Hidden", True),))
doc.storeToURL(uno.systemPathToFileUrl(target),
               (prop("FilterName", "MS Excel 97"), prop("Password", "secret")))
doc.close(True)
try:
    desktop.terminate()
except Exception:
    pass  # the bridge drops while the office quits
office.wait(timeout=60)
PY

head -c 3000 aliases.xls > corrupt.xls
printf 'Name,Nickname\nAlice,Ali\n' > not_xls.xls
