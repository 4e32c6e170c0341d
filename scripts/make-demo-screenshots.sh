#!/bin/sh
# Runs the scripted host session from a build (build/default unless given), offscreen on a 1280 x 800
# screen, and copies the pictures the README shows into docs/screenshots/ as host-*.png (the method
# editors' tabs, inside the main window, as host-editor-*.png):
#   scripts/make-demo-screenshots.sh [BUILD_DIR]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/default"}
host="$build/bin/orvantis"
out="$root/docs/screenshots"

if [ ! -x "$host" ]; then
    echo "make-demo-screenshots: no $host; build the orvantis target first" >&2
    exit 1
fi
session=$(mktemp -d)
trap 'rm -rf "$session"' EXIT
# The offscreen platform's screen, of the size given.
screen() {
    printf '{ "screens": [ { "name": "demo", "x": 0, "y": 0, "width": %s, "height": %s, "logicalDpi": 96 } ] }\n' \
        "$1" "$2" >"$3/screen.json"
    echo "offscreen:configfile=$3/screen.json"
}
QT_QPA_PLATFORM=$(screen 1280 800 "$session") "$host" --demo --demo-dir "$session"
mkdir -p "$out"
for picture in 01-start 01-diagnostics 01-help-contents 04-flow-on 05-inject-dialog 06-running 07-leak 07-leak-message \
    08-stop-confirmation 09-communication-loss 10-recovered \
    editor-pump-initial-conditions editor-pump-gradient editor-pump-initial-events \
    editor-pump-timed-events editor-pump-chart-recording editor-pump-method-type \
    editor-autosampler editor-mix-method; do
    cp "$session/$picture.png" "$out/host-$picture.png"
    echo "$out/host-$picture.png"
done
# The live trend window with the session's run, as the host draws it.
cp "$session/11-live-trend.png" "$out/host-live-trend.png"
echo "$out/host-live-trend.png"
# The sample list under its tab, running and through.
for picture in running done; do
    cp "$session/11b-sample-list-$picture.png" "$out/host-sample-list-$picture.png"
    echo "$out/host-sample-list-$picture.png"
done

# The gradient preview of the open method and the first page of its printed report.
for picture in 03-gradient-preview 03-report-page-1; do
    cp "$session/$picture.png" "$out/host-$picture.png"
    echo "$out/host-$picture.png"
done

# The session's leak on the lab's broker, in the fleet view (only where mosquitto is installed).
if [ -f "$session/07b-fleet.png" ]; then
    cp "$session/07b-fleet.png" "$out/host-07b-fleet.png"
    echo "$out/host-07b-fleet.png"
fi
# The open method's audit trail, after an edit saved in the demo's last step.
cp "$session/11-audit-trail.png" "$out/host-audit-trail.png"
echo "$out/host-audit-trail.png"
# The kernel watchdog: the kernel has died (the communication error on every display), then it is back.
for picture in 11-kernel-ended 11-kernel-ended-message 11-kernel-back; do
    cp "$session/$picture.png" "$out/host-$picture.png"
    echo "$out/host-$picture.png"
done
# Two processes: the kernel program as the host's child, its status on the displays; killed, then back.
for picture in 12-two-processes 12-child-killed 12-child-back; do
    cp "$session/$picture.png" "$out/host-$picture.png"
    echo "$out/host-$picture.png"
done
