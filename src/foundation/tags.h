/*
 * Gives the tags that `hasTag` and `findByTag` take a compile-time constant each, so that a
 * misspelt identifier stops the build where a misspelt string would merely match nothing. The
 * code's side of a match is the string, not the identifier, so a string changed here must change
 * on the tagged objects as well. Being `inline constexpr`, each constant is one object shared by
 * the sources that include it.
 */
#pragma once

#include "engine/core/name.h"

namespace kordo::tag {

// The heroes and what travels with them. "Caida" is the feet, which area triggers look for.
inline constexpr Name Player = "Player";
// Not interchangeable with `Player`: the speedboats' trigger and their bullets react to `Player`
// alone, and `sightOfHero` accepts this one only while `partnerStandsForKordo()` holds.
inline constexpr Name Player2 = "Player2";
// `RobotZoneActivation` passes this to `isHeroToWatch`, so a step wakes the boss through the feet
// and not through the `Player` collider.
inline constexpr Name Caida = "Caida";
inline constexpr Name Caida2 = "Caida2";
// Turrets and sector sensors look this up and aim at it, rather than at the body tagged `Player`.
inline constexpr Name PlayerWeapon = "PlayerWeapon";
inline constexpr Name PlayerRaycast = "PlayerRaycast";
inline constexpr Name Puntero = "Puntero";
inline constexpr Name Detector = "Detector";
inline constexpr Name MirarPuerta = "MirarPuerta";
// The string has a space that the identifier cannot show, while the second hero's has none.
inline constexpr Name GradosArma = "Grados Arma";
inline constexpr Name GradosArma2 = "GradosArma2";
inline constexpr Name EnemigoCercaKordoNivel3 = "EnemigoCercaKordoNivel3";
inline constexpr Name Barca = "Barca";
inline constexpr Name BarcaControl = "BarcaControl";
inline constexpr Name Rip = "Rip";
inline constexpr Name RipManager = "RipManager";

// Shots, explosives and where they land.
inline constexpr Name Bullet = "Bullet";
// Separate from `Bullet`, so enemy fire neither wakes a `RobotZoneActivation` nor costs a
// `LanchaEnemy` life.
inline constexpr Name BulletEnemy = "BulletEnemy";
inline constexpr Name BulletTanque = "BulletTanque";
inline constexpr Name Granada = "Granada";
// Wakes a `RobotZoneActivation`, as `Bullet` and `Bazoka` do; `Granada` and `GranadaPref` are not
// in that test.
inline constexpr Name GranadaNew = "GranadaNew";
inline constexpr Name GranadaPref = "GranadaPref";
inline constexpr Name Tnt = "Tnt";
inline constexpr Name Bazoka = "Bazoka";
inline constexpr Name Cuchillo = "Cuchillo";
inline constexpr Name Target = "Target";
inline constexpr Name TargetGranadaNew = "TargetGranadaNew";
inline constexpr Name OndaExpansiva = "OndaExpansiva";
// Two more spellings, each a tag of its own.
inline constexpr Name Bullet_Tanque = "Bullet Tanque";
inline constexpr Name Onda_Expansiva = "Onda Expansiva";

// Enemies. Whatever is destroyed becomes "Finish"; a dead soldier "EnemyFinish".
inline constexpr Name Enemy = "Enemy";
inline constexpr Name EnemyFinish = "EnemyFinish";
inline constexpr Name Finish = "Finish";
inline constexpr Name Boss = "Boss";
inline constexpr Name FinalBoss = "FinalBoss";
inline constexpr Name ObjectGranada = "ObjectGranada";
inline constexpr Name ObjetivoTnt = "Objetivo Tnt";
inline constexpr Name Trampilla = "Trampilla";
inline constexpr Name SpawnActivator = "SpawnActivator";
inline constexpr Name CaidaTren = "CaidaTren";
inline constexpr Name FallenRock = "FallenRock";
inline constexpr Name SombraHelicoptero = "SombraHelicoptero";
inline constexpr Name HelicopterNoFollow = "HelicopterNoFollow";

// Scenery.
inline constexpr Name Escenario = "Escenario";
// With `Escenario`, one of the two tags that make `sightOfHero` report the hero as hidden. A solid
// object tagged `Barril` or `Muro` gives no verdict there instead.
inline constexpr Name Caja = "Caja";
inline constexpr Name Barril = "Barril";
inline constexpr Name Muro = "Muro";
inline constexpr Name MuroNivel3 = "MuroNivel3";
inline constexpr Name Hierba = "Hierba";
inline constexpr Name Palmera = "Palmera";
inline constexpr Name Montania = "Montania";
inline constexpr Name Mina = "Mina";
inline constexpr Name Water = "Water";
inline constexpr Name Air = "Air";
inline constexpr Name Borde = "Borde";
inline constexpr Name Cocodrilo = "Cocodrilo";
inline constexpr Name Abalancha = "Abalancha";
inline constexpr Name TramoNivel5 = "TramoNivel5";
inline constexpr Name Colider = "Colider";
inline constexpr Name Sol = "Sol";
inline constexpr Name Bocadillo = "Bocadillo";

// The camera and its limits.
inline constexpr Name MainCamera = "MainCamera";
inline constexpr Name TopeCamera = "TopeCamera";
inline constexpr Name TopeCameraLeft = "TopeCameraLeft";
inline constexpr Name TopeCameraRight = "TopeCameraRight";
inline constexpr Name TopeCameraDown = "TopeCameraDown";
inline constexpr Name LockCamera = "LockCamera";
inline constexpr Name TargetCamaraCoop = "TargetCamaraCoop";
inline constexpr Name AlturaCamaraUP = "AlturaCamaraUP";
inline constexpr Name AlturaCamaraDown = "AlturaCamaraDown";
inline constexpr Name FueraCamara = "FueraCamara";

// The level kit.
inline constexpr Name Untagged = "Untagged";
inline constexpr Name SceneFade = "Scene Fade";
inline constexpr Name LevelLoader = "LevelLoader";
inline constexpr Name CounterTime = "CounterTime";
inline constexpr Name Respawn = "Respawn";
inline constexpr Name FinalRespawn = "FinalRespawn";
inline constexpr Name KordoCara = "Kordo Cara";
// A space before "Cara2" but none before the digit.
inline constexpr Name KordoCara2 = "Kordo Cara2";

}  // namespace kordo::tag
