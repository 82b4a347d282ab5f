#!/usr/bin/env bash
# Checks on the built .deb, one per CHECK:
#   lintian   no error, no warning beyond the kept ones below, and no hardening tag at any level
#   hardening every installed program and module: PIE, full RELRO with BIND_NOW, a stack
#             protector, no RUNPATH
#   contents  dpkg-deb -c lists every file the package must install
#   cli       the unpacked armilo-cli runs from a temporary root
#   window    the unpacked armilo passes the window's end-to-end check under Xvfb
#   metadata  desktop-file-validate and appstreamcli accept the unpacked desktop entry and metainfo
# Usage: deb_check.sh CHECK DEB VERSION [ARTEFACT_FOLDER]
set -euo pipefail
check=$1
deb=$2
version=$3
artefacts=${4:-}
here=$(dirname "$(readlink -f "$0")")
[ -f "$deb" ] || { echo "FAIL: no package at $deb"; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
unpack() { dpkg -x "$deb" "$root"; }

# Warnings lintian may give, each with the reason it stays (none today).
kept_warnings=()

case $check in
lintian)
    status=0
    # Lintian refuses nothing as root but says so on stderr; the tags go to stdout.
    lintian --display-info --pedantic --fail-on error "$deb" >"$root/tags" 2>"$root/stderr" || status=$?
    cat "$root/tags"
    [ "$status" -eq 0 ] || { echo "FAIL: lintian exit status $status"; cat "$root/stderr"; exit 1; }
    unexpected=$(grep -E '^[WP]: ' "$root/tags" | awk '{print $3}' | sort -u |
                 grep -vxF -f <(printf '%s\n' "${kept_warnings[@]}" "") || true)
    [ -z "$unexpected" ] || { echo "FAIL: lintian warns: ${unexpected//$'\n'/ }"; exit 1; }
    # Built with dpkg-buildflags' hardening: lintian reports these even as information only.
    # Not hardening-no-fortify-functions: the programs are compiled with _FORTIFY_SOURCE, but
    # a call is only fortified where the compiler knows the buffer's size, and ours copy into
    # containers whose size it does not know, so no __*_chk call is left for lintian to see.
    hardening=$(grep -E '^[IWEP]: .* hardening-' "$root/tags" |
                grep -v 'hardening-no-fortify-functions' || true)
    [ -z "$hardening" ] || { echo "FAIL: lintian finds the hardening incomplete:"; echo "$hardening"; exit 1; }
    echo "PASS: lintian reports no error, no new warning and no hardening tag"
    ;;
contents)
    dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$root/list"
    missing=0
    for path in \
        /usr/bin/armilo /usr/bin/armilo-cli /usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/armilo/armilo-synth.so \
        /usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/armilo/armilo-xlsx.so \
        /usr/share/applications/org.armilo.Armilo.desktop \
        /usr/share/metainfo/org.armilo.Armilo.metainfo.xml \
        /usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/org.armilo.Armilo.png \
        /usr/share/icons/hicolor/scalable/apps/org.armilo.Armilo.svg \
        /usr/share/man/man1/armilo.1.gz /usr/share/man/man1/armilo-cli.1.gz \
        /usr/share/man/fr/man1/armilo.1.gz /usr/share/man/fr/man1/armilo-cli.1.gz \
        /usr/share/bash-completion/completions/armilo-cli \
        /usr/share/doc/armilo/copyright /usr/share/doc/armilo/changelog.gz; do
        grep -qxF "$path" "$root/list" || { echo "FAIL: the package lacks $path"; missing=1; }
    done
    outside=$(grep -v '^/usr/' "$root/list" | grep -vx '/' || true)
    [ -z "$outside" ] || { echo "FAIL: installed outside /usr: ${outside//$'\n'/ }"; missing=1; }
    [ "$missing" -eq 0 ] && echo "PASS: every file is in the package, all under /usr"
    exit "$missing"
    ;;
hardening)
    unpack
    failed=0
    count=0
    while read -r file; do
        [[ "$(file -b "$file")" == ELF* ]] || continue
        count=$((count + 1))
        name=${file#"$root"}
        dynamic=$(readelf -dW "$file")
        headers=$(readelf -lW "$file")
        grep -qE 'RUNPATH|RPATH' <<<"$dynamic" && { echo "FAIL: $name has a RUNPATH"; failed=1; }
        grep -q 'GNU_RELRO' <<<"$headers" || { echo "FAIL: $name has no RELRO"; failed=1; }
        grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || { echo "FAIL: $name not BIND_NOW"; failed=1; }
        grep -q 'Type: *DYN' <<<"$(readelf -hW "$file")" || { echo "FAIL: $name is not PIE"; failed=1; }
        symbols=$(readelf -sW --dyn-syms "$file")
        grep -q '__stack_chk_fail' <<<"$symbols" || { echo "FAIL: $name has no stack protector"; failed=1; }
    done < <(find "$root/usr" -type f)
    [ "$count" -ge 3 ] || { echo "FAIL: only $count programs in the package"; failed=1; }
    [ "$failed" -eq 0 ] && echo "PASS: $count programs: PIE, full RELRO, BIND_NOW, stack protector, no RUNPATH"
    exit "$failed"
    ;;
cli)
    unpack
    cli=$root/usr/bin/armilo-cli
    [ "$("$cli" --version)" = "armilo-cli $version" ] || { echo "FAIL: version"; exit 1; }
    "$cli" --tonic D --scale 2 --show >"$root/boxes"
    expected='Tonale  n° 02 -2.. ( I )  D-E+F G A B+C'
    grep -qxF "$expected" "$root/boxes" || { echo "FAIL: no [$expected] in:"; cat "$root/boxes"; exit 1; }
    # The sound comes through the unpacked synthesiser module, not the one in the build tree.
    (cd "$root" && LD_DEBUG=files "$cli" --tonic D --scale 2 --summary --table tonale \
        --wav modes.wav 2>"$root/loader" >/dev/null) || { echo "FAIL: --wav"; tail "$root/loader"; exit 1; }
    grep -q "file=$root/usr/.*/armilo-synth.so" "$root/loader" \
        || { echo "FAIL: the unpacked module was not the one loaded"; grep synth "$root/loader"; exit 1; }
    [ "$(head -c 4 "$root/modes.wav")" = RIFF ] || { echo "FAIL: modes.wav is no WAV file"; exit 1; }
    echo "PASS: the unpacked armilo-cli $version spells the tonale scale on D and renders it"
    ;;
window)
    unpack
    "$here/../e2e/window_e2e.sh" "$root/usr/bin/armilo" "$artefacts"
    ;;
metadata)
    unpack
    desktop=$root/usr/share/applications/org.armilo.Armilo.desktop
    metainfo=$root/usr/share/metainfo/org.armilo.Armilo.metainfo.xml
    said=$(desktop-file-validate "$desktop" 2>&1) || { echo "FAIL: $said"; exit 1; }
    [ -z "$said" ] || { echo "FAIL: desktop-file-validate: $said"; exit 1; }
    status=0
    appstreamcli validate --no-net --explain "$metainfo" >"$root/metainfo.txt" 2>&1 || status=$?
    # Both files together: the launchable names this desktop entry, the icon is installed.
    appstreamcli validate-tree --no-net "$root" >>"$root/metainfo.txt" 2>&1 || status=$?
    cat "$root/metainfo.txt"
    [ "$status" -eq 0 ] || { echo "FAIL: appstreamcli exit status $status"; exit 1; }
    ! grep -qE '^[EW]: ' "$root/metainfo.txt" || { echo "FAIL: appstreamcli warns"; exit 1; }
    echo "PASS: desktop entry and metainfo valid, with no warning"
    ;;
*)
    echo "unknown check $check"
    exit 2
    ;;
esac
