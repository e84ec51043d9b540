# The autopilot's runs: playthrough(NAME [rig options] [FROM scene] UNTIL scene [STORED key[=value]...]).

playthrough(FiringRange FROM "Mini Nivel Granada TnT" UNTIL Menu)
playthrough(FiringRangeCoop --coop --immortal FROM "Mini Nivel Granada TnT" UNTIL Menu)
playthrough(TurretRange FROM "Mini Nivel Turret" UNTIL Menu)

# The whole game from the first start, through the six missions and the credits back to the menu. Each mission leaves
# its record, score and award on the way; the credits clear the completion flags and open the nightmare.
playthrough(Campaign --after EndCredits UNTIL Menu
            STORED minutosNivel1Easy estrellasNivel1Easy "Nivel 1scoreEasy" achievement=rookie
                   minutosNivel2Easy estrellasNivel2Easy "Nivel 2scoreEasy" achievement=local_hero
                   minutosNivel3Easy estrellasNivel3Easy "Nivel 3scoreEasy" achievement=pixel_trooper
                   minutosNivel4Easy estrellasNivel4Easy "Nivel 4scoreEasy" achievement=boom_artist
                   "Nivel 5scoreEasy" achievement=maximum
                   nivel1EasyHecho=false nivel5EasyHecho=false modoPesadillaDesbloqueado=true
                   leaderboard=score_easy_6 leaderboard=time_easy_6 achievement=legend)
playthrough(CampaignNightmare --nightmare --immortal --after EndCredits UNTIL Menu
            STORED minutosNivel1Hard estrellasNivel1Hard "Nivel 1scoreHard" achievement=fearless
                   minutosNivel2Hard estrellasNivel2Hard "Nivel 2scoreHard" achievement=glory
                   minutosNivel3Hard estrellasNivel3Hard "Nivel 3scoreHard" achievement=kordo_mode
                   minutosNivel4Hard estrellasNivel4Hard "Nivel 4scoreHard" achievement=veteran
                   "Nivel 5scoreHard" nivel1HardHecho=false nivel5HardHecho=false
                   leaderboard=score_nightmare_6 leaderboard=time_nightmare_6 achievement=commander)

# The other ways: mission 3 left by the sea gate, and mission 4 on nightmare without immortality, where one boat's shot
# is a death: it proves that the autopilot fights afloat.
playthrough(Mission3SeaGate --route ${PROJECT_SOURCE_DIR}/tests/playthroughs/other_ways/nivel_3_sea_gate.yaml
            FROM "Nivel 3" UNTIL "Nivel 4 Intro" STORED nivel3EasyHecho=true minutosNivel3Easy "Nivel 3scoreEasy")
playthrough(Mission4NightmareAfloat --nightmare FROM "Nivel 4" UNTIL "Nivel 5" STORED nivel4HardHecho=true)

# Both heroes, each on his own device, through all six missions and the credits: every mission leads the pair on to
# the next and moves the mission select on, and the credits open the nightmare as after a game alone.
playthrough(CampaignCoop --coop --immortal FROM "Nivel 1 Intro2" --after EndCredits UNTIL Menu
            STORED mision=nivel6 nivel1EasyHecho=false modoPesadillaDesbloqueado=true achievement=legend)

# Random hands on each mission for five minutes, alone on nightmare and in co-op: tools/rig/monkey_rounds.py plays the
# long rounds. Seed 1 in co-op once lost a hero off the top of the view; seed 4 walked past the rail yard's side.
foreach(mission 1 2 3 4 5 6)
  monkey(Mission${mission}Nightmare "Nivel ${mission}" --nightmare --seed ${mission} --seconds 300)
  monkey(Mission${mission}Coop "Nivel ${mission}" --coop --seed 1 --seconds 300)
endforeach()
monkey(Mission5Sideways "Nivel 5" --seed 4 --seconds 300)
# Both heroes walk down from the river mission's start, and the beach holds them.
add_test(NAME Playthrough.RiverBeachHoldsThePair COMMAND kordo-rig run --scene "Nivel 4" --coop --seconds 15
         --script ${PROJECT_SOURCE_DIR}/tests/playthroughs/scripts/down_the_beach.txt)
