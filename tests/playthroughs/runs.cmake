# The autopilot's runs: playthrough(NAME [rig options] [FROM scene] UNTIL scene [STORED key[=value]...]).

playthrough(FiringRange FROM "Mini Nivel Granada TnT" UNTIL Menu)
playthrough(FiringRangeCoop --coop --immortal FROM "Mini Nivel Granada TnT" UNTIL Menu)
playthrough(TurretRange FROM "Mini Nivel Turret" UNTIL Menu)

# The whole game from the first start, through the six missions and the credits back to the menu.
playthrough(Campaign --after EndCredits UNTIL Menu
            STORED modoPesadillaDesbloqueado=true leaderboard=score_easy_6 leaderboard=time_easy_6 achievement=legend)
playthrough(CampaignNightmare --nightmare --immortal --after EndCredits UNTIL Menu
            STORED leaderboard=score_nightmare_6 leaderboard=time_nightmare_6 achievement=commander)

# Mission 1, from the first start: consent, title, menu, comic, landing, the level and the avalanche.
playthrough(Mission1 UNTIL "Nivel 2 Intro"
            STORED nivel1EasyHecho=true minutosNivel1Easy estrellasNivel1Easy "Nivel 1scoreEasy" achievement=rookie)
playthrough(Mission1Nightmare --nightmare --immortal UNTIL "Nivel 2 Intro"
            STORED nivel1HardHecho=true minutosNivel1Hard estrellasNivel1Hard "Nivel 1scoreHard" achievement=fearless)
playthrough(Mission1Coop --coop --immortal FROM "Nivel 1" UNTIL "Nivel 2 Intro")

# Mission 2, from its comic to the prison.
playthrough(Mission2 FROM "Nivel 2 Intro" UNTIL "Nivel 3 Intro"
            STORED nivel2EasyHecho=true minutosNivel2Easy estrellasNivel2Easy "Nivel 2scoreEasy" achievement=local_hero)
playthrough(Mission2Nightmare --nightmare --immortal FROM "Nivel 2 Intro" UNTIL "Nivel 3 Intro"
            STORED nivel2HardHecho=true minutosNivel2Hard estrellasNivel2Hard "Nivel 2scoreHard" achievement=glory)

# Mission 3, out by the boat, or by the sea gate.
playthrough(Mission3 FROM "Nivel 3 Intro" UNTIL "Nivel 4 Intro"
            STORED nivel3EasyHecho=true minutosNivel3Easy estrellasNivel3Easy "Nivel 3scoreEasy" achievement=pixel_trooper)
playthrough(Mission3Nightmare --nightmare --immortal FROM "Nivel 3 Intro" UNTIL "Nivel 4 Intro"
            STORED nivel3HardHecho=true minutosNivel3Hard estrellasNivel3Hard "Nivel 3scoreHard" achievement=kordo_mode)
playthrough(Mission3SeaGate --route ${PROJECT_SOURCE_DIR}/tests/playthroughs/other_ways/nivel_3_sea_gate.yaml
            FROM "Nivel 3" UNTIL "Nivel 4 Intro" STORED nivel3EasyHecho=true minutosNivel3Easy "Nivel 3scoreEasy")

# Mission 4, from its arrival to the train.
playthrough(Mission4 FROM "Nivel 4 Intro" UNTIL "Nivel 5"
            STORED nivel4EasyHecho=true minutosNivel4Easy estrellasNivel4Easy "Nivel 4scoreEasy" achievement=boom_artist)
playthrough(Mission4Nightmare --nightmare --immortal FROM "Nivel 4 Intro" UNTIL "Nivel 5"
            STORED nivel4HardHecho=true minutosNivel4Hard estrellasNivel4Hard "Nivel 4scoreHard" achievement=veteran)
# On nightmare one boat's shot is a death: it proves that the autopilot fights afloat.
playthrough(Mission4NightmareAfloat --nightmare FROM "Nivel 4" UNTIL "Nivel 5" STORED nivel4HardHecho=true)

# Mission 5, from the rail yard to the volcano's comic.
playthrough(Mission5 FROM "Nivel 5" UNTIL "Nivel 6 Intro" STORED nivel5EasyHecho=true achievement=maximum)
playthrough(Mission5Nightmare --nightmare --immortal FROM "Nivel 5" UNTIL "Nivel 6 Intro" STORED nivel5HardHecho=true)

# Mission 6, its ending and the credits, which open the nightmare and report the mission's score and time.
playthrough(Mission6 FROM "Nivel 6 Intro" UNTIL Menu
            STORED modoPesadillaDesbloqueado=true nivel1EasyHecho=false leaderboard=score_easy_6 leaderboard=time_easy_6
                   achievement=legend)
playthrough(Mission6Nightmare --nightmare --immortal FROM "Nivel 6 Intro" UNTIL Menu
            STORED nivel1HardHecho=false leaderboard=score_nightmare_6 leaderboard=time_nightmare_6 achievement=commander)

# Both heroes, each on his own device: every mission leads the pair on to the next, and a co-op game stores no record.
playthrough(Mission2Coop --coop --immortal FROM "Nivel 2 Intro" UNTIL "Nivel 3 Intro")
playthrough(Mission3Coop --coop --immortal FROM "Nivel 3 Intro" UNTIL "Nivel 4 Intro")
playthrough(Mission4Coop --coop --immortal FROM "Nivel 4 Intro" UNTIL "Nivel 5")
playthrough(Mission5Coop --coop --immortal FROM "Nivel 5" UNTIL "Nivel 6 Intro")
playthrough(Mission6Coop --coop --immortal FROM "Nivel 6" UNTIL Menu)
playthrough(CampaignCoop --coop --immortal FROM "Nivel 1 Intro2" UNTIL Menu STORED mision=nivel0)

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
