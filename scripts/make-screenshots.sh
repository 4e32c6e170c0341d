#!/bin/sh
# Regenerates docs/screenshots/ with corvan-viewer from a build (build/default unless given), offscreen:
#   scripts/make-screenshots.sh [BUILD_DIR]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/default"}
viewer="$build/bin/corvan-viewer"
out="$root/docs/screenshots"

if [ ! -x "$viewer" ]; then
    echo "make-screenshots: no $viewer; build the corvan-viewer target first" >&2
    exit 1
fi
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

# A run in progress: pump on, ready, no fault, flow, pressures, percentages and temperatures.
running="running=1 runActive=1 pumpOn=1 notReady=1 error=1 time=7.25 flow=0.35 pressure=4215"
running="$running columnTemperature=40 sampleTemperature=8"

shot() {
    name=$1
    shift
    "$viewer" "$@" --png "$out/$name.png"
    echo "$out/$name.png"
}

shot solvent-binary --status-page solvent --mode 2 --record "$running percentA=65 percentB=35"
shot solvent-ternary --status-page solvent --mode 3 --record "$running percentA=50 percentB=30 percentC=20"
shot solvent-auxiliary-pump --status-page solvent --mode 4 \
    --record "$running percentA=65 percentB=35 auxFlow=0.05 auxPressure=1250"
valves="solventSelectValve=2 injectorValve=1 streamSelectValve=1 ventValve=0"
shot valve --status-page valve --record "$valves"
shot valve-micro-dumper --status-page valve --micro-dumper --record "$valves divertValve=1"
shot detector --status-page detector --record "running=1 lamp=1 dadScan=1532 statusInfo='Acquiring spectra'"
shot status-view --status-view --mode 2 --record "$running percentA=65 percentB=35 statusInfo='Gradient running'"
shot status-bar --status-bar --mode 2 --record "$running percentA=65 percentB=35"
shot status-bar-ternary --status-bar --mode 3 --record "$running percentA=50 percentB=30 percentC=20"
shot status-bar-auxiliary-pump --status-bar --mode 4 --record "$running percentA=65 percentB=35 auxFlow=0.05 auxPressure=1250"
shot status-bar-lc-only --status-bar --mode 2 --lc-only --record "$running percentA=65 percentB=35"
shot status-bar-ternary-lc-only --status-bar --mode 3 --lc-only --record "$running percentA=50 percentB=30 percentC=20"
shot status-bar-auxiliary-pump-lc-only --status-bar --mode 4 --lc-only \
    --record "$running percentA=65 percentB=35 auxFlow=0.05 auxPressure=1250"
shot communications --module CorvanMirel IDD_COMMUNICATIONS
shot user-configuration --module CorvanMirel IDD_USER_CONFIGURATION
shot plate-feeder --module CorvanMirel IDD_PLATE_FEEDER
shot inject --module CorvanMirel IDD_INJECT
shot initial-conditions-binary --module CorvanMirel CorvanMirel_PumpInitialConditions_Binary
shot initial-conditions-ternary --module CorvanMirel CorvanMirel_PumpInitialConditions_Ternary
shot initial-conditions-auxiliary-pump --module CorvanMirel CorvanMirel_PumpInitialConditions_BinAuxC
shot initial-events --module CorvanMirel CorvanMirel_InitialEventsPage
shot method-type --module CorvanMirel CorvanMirel_MethodType
shot gradient-timetable --module CorvanMirel CorvanMirel_PumpGradient
shot auxiliary-flow-timetable --module CorvanMirel CorvanMirel_PumpGradient_AuxC
shot timed-events --module CorvanMirel CorvanMirel_PumpExternalEvents
shot event-switch --module CorvanMirel IDD_SWITCH_EVENTS
shot event-temperature --module CorvanMirel IDD_TEMP_EVENTS

# A method's planned run and the first page of its printed report, from the example method.
example="$root/docs/examples/Gradient20.corvanmirel"
"$viewer" --gradient "$example" --png "$out/gradient-preview.png"
echo "$out/gradient-preview.png"
"$viewer" --print "$example" --png "$out/method-report-page-1.png"
echo "$out/method-report-page-1.png"
# The fleet view of the lab's broker (corvan-fleet), with four instruments read from a feed file
# instead of a broker: running, a leak, not ready, and one gone stale.
fleet="$build/bin/corvan-fleet"
if [ -x "$fleet" ]; then
    "$fleet" --feed "$root/apps/fleet/sample-lab.feed" --screenshot "$out/fleet.png"
    echo "$out/fleet.png"
else
    echo "make-screenshots: no $fleet; build the corvan-fleet target for its picture" >&2
fi
