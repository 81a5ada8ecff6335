#!/bin/bash
# Makes home/Talvo/Excels/Aliases.xls, the alias workbook of the golden runs,
# from aliases.csv. Needs LibreOffice; run by hand when the list changes.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp aliases.csv "$work/Aliases.csv"
soffice --headless "-env:UserInstallation=file://$work/profile" --convert-to 'xls:MS Excel 97' \
    --outdir home/Talvo/Excels "$work/Aliases.csv" >/dev/null
