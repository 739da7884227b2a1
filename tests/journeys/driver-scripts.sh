# shellcheck shell=bash
# Variables pass from one script to the next, and a failing script says where it failed.

mkdir scripts
echo 'set Ship "Far Light"' >scripts/opening.journey
echo 'include opening.journey' >scripts/first.journey
play ada scripts/first.journey

play ben - <<'END' | grep -x 'Far Light'
echo ${Ship}
END

if play ben - 2>failure.txt <<'END'; then exit 1; fi
wait 0.1
expect ${Ship} == Kestrel
END
grep 'input:2: expect' failure.txt
