# shellcheck shell=bash
# A battle seen from near by is heard: many of its sounds play together, and together they stay below full scale.

play ada --sound battle.wav - >printed <<'END'
veteran level=20
battle 8
wait-scene World_Random
tap BattleButton
tap "Camera: Orbital"
wait 30
END
[[ -s battle.wav ]]
summary=$(grep '^sound:' printed)
[[ $summary =~ \(([0-9.]+)\).*voices\ at\ most\ ([0-9]+) ]] || { echo "no figures in: $summary" >&2; exit 1; }
highest=${BASH_REMATCH[1]} voices=${BASH_REMATCH[2]}
((voices >= 8)) || { echo "only $voices voices: $summary" >&2; exit 1; }
[[ $highest == 0.* && $highest != 0.000 ]] || { echo "the mix reached $highest of full scale: $summary" >&2; exit 1; }
