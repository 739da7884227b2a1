# shellcheck shell=bash
# A short storm from the scenes that lead to most others. scripts/monkey runs the long one.

"$JOURNEYS/../../scripts/monkey" "$programs" 100 1 1 FleetScene ShipEditScene ChallengeScene
