# The autopilot's runs: playthrough(NAME [rig options] [FROM scene] UNTIL scene [STORED key[=value]...]).

playthrough(FiringRange FROM "Mini Nivel Granada TnT" UNTIL Menu)
playthrough(FiringRangeCoop --coop --immortal FROM "Mini Nivel Granada TnT" UNTIL Menu)
playthrough(TurretRange FROM "Mini Nivel Turret" UNTIL Menu)
