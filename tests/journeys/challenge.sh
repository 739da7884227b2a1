# shellcheck shell=bash
# Two players on one server become friends. Ada sends a challenge, Ben loses to it, and Ada watches the replay.

start_server

play ada --seed 1 - <<'END'
veteran coins=700
include common/open-friends.journey
wait-text "No friends yet"
expect-texts-fit
tap Share
capture-clipboard AdaId
END

play ben --seed 2 - <<'END'
veteran coins=900
include common/open-friends.journey
tap FriendId
type ${AdaId}
tap AddFriend
wait-text "Request sent"
END

play ada --seed 3 - <<'END'
veteran
capture-belongings Owned
include common/open-friends.journey
wait-for AcceptFriend
tap AcceptFriend
tap ChallengeFriend
include common/challenge-fleet.journey
tap BuyShipCard
tap Buy
wait-scene FleetEditScene_Challenge
drag ShipCard#3 70%,50%
set SentResearchBudget ${ResearchBudget}
set SentShipsBudget ${ShipsBudget}
tap Next
wait-scene ChallengeScene
wait-text "Challenge request send successfully!"
tap OK
wait-text "Challenge sent"
restart
wait-login
capture-belongings OwnedAfterwards
expect ${OwnedAfterwards} == ${Owned}
END

play ben --seed 4 - <<'END'
veteran
capture-belongings Owned
include common/open-friends.journey
wait-for AcceptChallenge
tap AcceptChallenge
include common/challenge-fleet.journey
expect ${ResearchBudget} == ${SentResearchBudget}
expect ${ShipsBudget} == ${SentShipsBudget}
tap Next
wait-scene World_Random
capture-belongings OwnedAfterwards
expect ${OwnedAfterwards} == ${Owned}
tap BattleButton
repeat 2 tap FastForwardButton
wait-for ReturnButton 200
expect-text Defeat
tap ReturnButton
wait-scene ChallengeScene
wait-for ChallengeFriend
END

play ada --seed 5 - <<'END'
veteran
include common/open-friends.journey
wait-for WatchResults
tap WatchResults
wait-scene OpponentFleetPresentationScene
wait-for Player/RankBadge
expect-no SkipButton
wait-text "Watch battle"
expect-texts-fit
tap AttackButton
wait-scene World_Random
tap BattleButton
wait 6
repeat 2 tap FastForwardButton
wait-for ReturnButton 200
expect-text Victory
tap ReturnButton
wait-scene ChallengeScene
wait-for ChallengeFriend
expect-player coins=1700
END

stop_server
