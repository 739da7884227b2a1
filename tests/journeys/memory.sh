# shellcheck shell=bash
# Battle after battle from the home screen leaves the heap no larger. BATTLES says how many; with DRAW set, each is also
# drawn. A hull, a planet or a sound that is met for the first time adds a step to the caches, and the pools of sparks
# and trails grow to the busiest battle so far; these settle, and then come back only as single steps, whereas a leak
# grows with every battle. So the first half is left to the caches, and the measure is the median growth from one
# battle to the next in the second half, which a few steps do not move but a leak of more than the limit does.

battles=${BATTLES:-60}
most_growth_kilobytes=12

cat >battle.journey <<END
player energy=20
tap AttackButton
wait-scene World_Random
tap BattleButton
repeat 2 tap FastForwardButton
wait 3
${DRAW:+shot battle.png}
wait-for ReturnButton 200
tap ReturnButton
wait-scene FleetScene
wait 3
tap-if LevelUpContinue
tap-if CollectEnergyGift
tap-if ArenaRewardContinue
print-memory
END

play player --size 640x360 - >kilobytes <<END
veteran level=12
frame-rate 15
fleet 12 4 Paladin Trident Trident
repeat $battles include battle.journey
END

echo "Kilobytes in use after each battle: $(paste -s -d' ' kilobytes)"
growth=$(tail -n $((battles / 2)) kilobytes | awk 'NR > 1 { print $1 - before } { before = $1 }' | sort -n |
    sed -n "$((battles / 4))p")
echo "Median growth: $growth"
((growth <= most_growth_kilobytes))
