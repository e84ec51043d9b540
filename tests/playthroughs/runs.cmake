# The autopilot's runs: playthrough(NAME [rig options] [FROM scene] UNTIL scene [STORED key[=value]...]).

playthrough(FiringRange FROM "Mini Nivel Granada TnT" UNTIL Menu)
playthrough(FiringRangeCoop --coop --immortal FROM "Mini Nivel Granada TnT" UNTIL Menu)
playthrough(TurretRange FROM "Mini Nivel Turret" UNTIL Menu)

playthrough(Mission1 UNTIL "Nivel 2 Intro"
            STORED nivel1EasyHecho=true minutosNivel1Easy estrellasNivel1Easy "Nivel 1scoreEasy" achievement=rookie)
playthrough(Mission1Nightmare --nightmare --immortal UNTIL "Nivel 2 Intro"
            STORED nivel1HardHecho=true minutosNivel1Hard estrellasNivel1Hard "Nivel 1scoreHard" achievement=fearless)
playthrough(Mission1Coop --coop --immortal FROM "Nivel 1" UNTIL "Nivel 2 Intro")

# Mission 3 leads on to "Nivel 4 Intro" once that exists; until then its postcard leads to the menu.
playthrough(Mission3 FROM "Nivel 3 Intro" UNTIL Menu
            STORED nivel3EasyHecho=true minutosNivel3Easy estrellasNivel3Easy "Nivel 3scoreEasy" achievement=pixel_trooper)
playthrough(Mission3Nightmare --nightmare --immortal FROM "Nivel 3 Intro" UNTIL Menu
            STORED nivel3HardHecho=true minutosNivel3Hard estrellasNivel3Hard "Nivel 3scoreHard" achievement=kordo_mode)
playthrough(Mission3SeaGate --route ${PROJECT_SOURCE_DIR}/tests/playthroughs/other_ways/nivel_3_sea_gate.yaml
            FROM "Nivel 3" UNTIL Menu STORED nivel3EasyHecho=true minutosNivel3Easy "Nivel 3scoreEasy")
