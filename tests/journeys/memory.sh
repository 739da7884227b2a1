# shellcheck shell=bash
# Battle after battle from the home screen leaves the heap no larger. BATTLES says how many; with DRAW set, each is also
# drawn. The first half fills the caches of models and sounds, and the fleets differ in size, so the least of the
# second half is held against the most of the first.

battles=${BATTLES:-8}
slack_kilobytes=256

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
tap-if ClaimLoginReward
tap-if CollectEnergyGift
print-memory
END

play player --size 640x360 - >kilobytes <<END
frame-rate 15
veteran level=12
fleet 12 4 Paladin Trident Trident
repeat $battles include battle.journey
END

echo "Kilobytes in use after each battle: $(paste -s -d' ' kilobytes)"
early=$(head -n $((battles / 2)) kilobytes | sort -n | tail -n 1)
late=$(tail -n $((battles / 4)) kilobytes | sort -n | head -n 1)
((late <= early + slack_kilobytes))
