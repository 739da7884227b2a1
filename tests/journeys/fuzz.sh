# shellcheck shell=bash
# A moment of each fuzz target, so that they stay in working order.

quorvex-fuzz saves --inputs 100
quorvex-fuzz replays --inputs 100
quorvex-fuzz requests --inputs 1000
quorvex-fuzz star-systems --inputs 200
quorvex-fuzz tutorials --inputs 200
