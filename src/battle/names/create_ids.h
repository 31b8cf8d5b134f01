// The name of every kind of battle object. A kind's number is its create ID, which save files also store.
#pragma once

// Buildings of both sides.
namespace Building {
// The lowest number that can be built: c_iFirstCreateID is defined by it, so the base takes slot 0
// in every table indexed by create ID.
constexpr int Base = 1010;
constexpr int Barracks = 1011;
constexpr int Factory = 1012;
constexpr int SupplyDepot = 1013;
constexpr int Annex1 = 1014;
constexpr int Annex2 = 1015;
constexpr int Annex3 = 1016;
// The tower has no enemy twin. The seven numbers before it each have one 8 higher, as with Factory
// 1012 and EnemyFactory 1020, but 1017 + 8 is 1025, which is already Ghost::Barracks.
constexpr int Tower = 1017;
constexpr int EnemyBase = 1018;
constexpr int EnemyBarracks = 1019;
constexpr int EnemyFactory = 1020;
constexpr int EnemySupplyDepot = 1021;
constexpr int EnemyAnnex1 = 1022;
constexpr int EnemyAnnex2 = 1023;
constexpr int EnemyAnnex3 = 1024;
// The obstacles stand apart from the other buildings, in a gap between Prop::Still9 at 1260 and
// Prop::Still10 at 1263. A range test from Base to EnemyAnnex3 therefore misses them.
constexpr int Obstacle1 = 1261;
constexpr int Obstacle2 = 1262;
}  // namespace Building

// What a building looks like while the player chooses its plot.
namespace Ghost {
// A ghost's number is that of its building plus 14: Barracks 1011 gives 1025 and Annex3 1016 gives
// 1030. Base and Tower have no ghost, so the sum must not be used for them: 1010 + 14 is
// EnemyAnnex3.
constexpr int Barracks = 1025;
constexpr int Factory = 1026;
constexpr int SupplyDepot = 1027;
constexpr int Annex1 = 1028;
constexpr int Annex2 = 1029;
constexpr int Annex3 = 1030;
constexpr int First = Barracks;
constexpr int Last = Annex3;
}  // namespace Ghost

// The player's infantry: seven lines of three tiers.
namespace Unit {
// The 21 numbers from here to Poseidon have no gap, and the mechanics and heroes follow directly.
// Sprite::PlayerSheet counts from this constant through all three groups, so a number inserted
// here would move the sheet of each kind after it.
constexpr int Fighter = 1031;
constexpr int Gangster = 1032;
constexpr int Cyborg = 1033;
constexpr int Gunman = 1034;
constexpr int Soldier = 1035;
constexpr int Marine = 1036;
constexpr int Police = 1037;
constexpr int Gladiator = 1038;
constexpr int Defender = 1039;
constexpr int Pierrot = 1040;
constexpr int Batter = 1041;
constexpr int Footballer = 1042;
constexpr int Basketballer = 1043;
constexpr int Trumpeter = 1044;
constexpr int CyborgNinja = 1045;
constexpr int Archer = 1046;
constexpr int Fireman = 1047;
constexpr int Wizard = 1048;
constexpr int Snowman = 1049;
constexpr int Mammoth = 1050;
constexpr int Poseidon = 1051;
constexpr int First = Fighter;
constexpr int Last = Poseidon;
}  // namespace Unit

// The player's mechanics: four lines of three tiers.
namespace Mech {
// Follows Unit::Last without a gap, so Unit::First to Mech::Last, 1031 to 1063, is one range that
// holds infantry and mechanics and nothing else.
constexpr int Cowboy = 1052;
constexpr int PizzaMan = 1053;
constexpr int ArmoredBike = 1054;
constexpr int Tank = 1055;
constexpr int MonsterTruck = 1056;
constexpr int HeavyTank = 1057;
constexpr int RobotMk1 = 1058;
constexpr int RobotMk2 = 1059;
constexpr int RobotMk3 = 1060;
constexpr int MotorCube = 1061;
constexpr int SkyCube = 1062;
constexpr int AngelCube = 1063;
constexpr int First = Cowboy;
constexpr int Last = AngelCube;
}  // namespace Mech

// Each hero is followed by its mecha form and by a spare kind that lends the mecha its statistic row.
namespace Hero {
// The order of three is fixed, so the distance from First tells both hero and form. CannonMecha,
// 1068, is 4 away: 4 / 3 = 1 is the second hero, and 4 % 3 = 1 is the mecha form.
constexpr int Martial = 1064;
constexpr int MartialMecha = 1065;
constexpr int MartialSpare = 1066;
constexpr int Cannon = 1067;
constexpr int CannonMecha = 1068;
constexpr int CannonSpare = 1069;
constexpr int Sword = 1070;
constexpr int SwordMecha = 1071;
constexpr int SwordSpare = 1072;
constexpr int Gunner = 1073;
constexpr int GunnerMecha = 1074;
constexpr int GunnerSpare = 1075;
constexpr int Laser = 1076;
constexpr int LaserMecha = 1077;
constexpr int LaserSpare = 1078;
constexpr int Giant = 1079;
constexpr int GiantMecha = 1080;
constexpr int GiantSpare = 1081;
constexpr int First = Martial;
// The range ends on a spare kind, so a test from First to Last accepts mechas and spares as well
// as the heroes themselves.
constexpr int Last = GiantSpare;

// Numbers kept for further heroes. Some rules name them, but nothing builds them.
constexpr int Reserved1 = 1082;
// The reserved numbers lie above Last, so a test for Hero::First to Hero::Last rejects them. They
// are still inside the create ID range, which lets a KindSet list them.
constexpr int Reserved2 = 1085;
constexpr int Reserved3 = 1089;
constexpr int Reserved4 = 1091;
}  // namespace Hero

// Six skills of three levels.
namespace Skill {
// The 18 numbers have no gap, so skill and level follow from the distance to First. Haste2, 1102,
// is 7 away: 7 / 3 = 2 is the third skill, and 7 % 3 = 1 is its second level.
constexpr int Helicopter1 = 1095;
constexpr int Helicopter2 = 1096;
constexpr int Helicopter3 = 1097;
constexpr int Fence1 = 1098;
constexpr int Fence2 = 1099;
constexpr int Fence3 = 1100;
constexpr int Haste1 = 1101;
constexpr int Haste2 = 1102;
constexpr int Haste3 = 1103;
constexpr int Cloaking1 = 1104;
constexpr int Cloaking2 = 1105;
constexpr int Cloaking3 = 1106;
constexpr int Mine1 = 1107;
constexpr int Mine2 = 1108;
constexpr int Mine3 = 1109;
constexpr int Nuclear1 = 1110;
constexpr int Nuclear2 = 1111;
constexpr int Nuclear3 = 1112;
constexpr int First = Helicopter1;
constexpr int Last = Nuclear3;
}  // namespace Skill

// What a building's queue makes besides fighters: a depot's food crate and the base's upgrade.
namespace Item {
// Items start right after Skill::Last, so a range test for skills must stop at 1112 to leave the
// crate and the upgrade out.
constexpr int SupplyCrate = 1113;
constexpr int BaseUpgrade = 1114;
}  // namespace Item

// The enemy's rank and file.
namespace Zombie {
// Ten lines of three tiers.
constexpr int Walker = 1116;
constexpr int Clerk = 1117;
constexpr int Butcher = 1118;
constexpr int Cop = 1119;
constexpr int Postman = 1120;
constexpr int Trooper = 1121;
constexpr int Doorman = 1122;
constexpr int Linebacker = 1123;
constexpr int Juggernaut = 1124;
constexpr int Builder = 1125;
constexpr int Lumberjack = 1126;
constexpr int Miner = 1127;
constexpr int Chemist = 1128;
constexpr int Bomber = 1129;
constexpr int Pitcher = 1130;
constexpr int Arsonist = 1131;
constexpr int Belcher = 1132;
constexpr int Bloater = 1133;
constexpr int Clinger = 1134;
constexpr int Trapper = 1135;
constexpr int Nurse = 1136;
constexpr int Hound = 1137;
constexpr int Scooter = 1138;
constexpr int Biker = 1139;
constexpr int Mortar = 1140;
constexpr int Catapult = 1141;
constexpr int Carrier = 1142;
constexpr int Drone = 1143;
constexpr int Dozer = 1144;
// The last of the 30 numbers that run without a gap from Walker. The next one named is
// Boss::Brawler at 1149.
constexpr int Devourer = 1145;

// Summons, giants and later strains.
constexpr int Crawler = 1161;
constexpr int Sleeper = 1162;
// The number skipped before this one, 1163, is Shot::Hopper. A test or loop from FirstSpecial to
// Last therefore also meets a shot.
constexpr int Drifter = 1164;
constexpr int BigWalker = 1165;
constexpr int BigHound = 1166;
constexpr int HugeWalker = 1167;
constexpr int Patient = 1168;
constexpr int BigPatient = 1169;
constexpr int HugePatient = 1170;
constexpr int HugeSeeker = 1171;
constexpr int TurnedFighter = 1172;
constexpr int BigButcher = 1173;
constexpr int HugeButcher = 1174;
constexpr int BigLumberjack = 1175;
constexpr int HugeLumberjack = 1176;
constexpr int Mastiff = 1177;
constexpr int BigMastiff = 1178;
constexpr int Seeker = 1179;
constexpr int Sheriff = 1180;
constexpr int TurnedPolice = 1181;
constexpr int BigChemist = 1182;
constexpr int BigSleeper = 1183;
constexpr int Camper = 1184;
constexpr int Convict = 1185;
constexpr int Waiter = 1186;
constexpr int Wrestler = 1187;
constexpr int Warden = 1188;
constexpr int Surgeon = 1189;
constexpr int Torcher = 1190;
constexpr int TurnedPierrot = 1191;
constexpr int TurnedBasketballer = 1192;
constexpr int BigJuggernaut = 1193;
constexpr int BigMiner = 1194;
constexpr int BigConvict = 1195;
constexpr int BigWrestler = 1196;
constexpr int BigPierrot = 1197;
constexpr int Roller = 1198;
constexpr int TurnedMarine = 1199;
constexpr int TurnedFootballer = 1200;
constexpr int Recruit = 1201;
constexpr int BigRecruit = 1202;
constexpr int Grenadier = 1203;
constexpr int TurnedTank = 1204;
constexpr int TurnedCube = 1205;
constexpr int Gunbot = 1206;
constexpr int EliteGunbot = 1207;
constexpr int BombHound = 1208;
constexpr int Strider = 1209;
constexpr int EliteStrider = 1210;
constexpr int SiegeWalker = 1211;
constexpr int TurnedGunman = 1212;
constexpr int Mutant = 1213;
constexpr int Stalker = 1214;
constexpr int Bulwark = 1215;
constexpr int Mauler = 1216;
constexpr int Toxicologist = 1217;
constexpr int Lurker = 1218;
constexpr int Raider = 1219;
constexpr int Laserbot = 1220;
constexpr int EliteLaserbot = 1221;
constexpr int WarWalker = 1222;
constexpr int Reaper = 1223;
constexpr int Commando = 1224;
constexpr int First = Walker;
// First to LastOfLines, 1116 to 1145, holds the rank and file lines alone. Use it, and not First
// to Last, where only those are meant.
constexpr int LastOfLines = Devourer;
constexpr int FirstSpecial = Crawler;
// First to Last is wider than this namespace: 1116 to 1224 also encloses the bosses, 1149 to 1156,
// and Shot::Hopper, 1163. Code that wants zombies only has to leave those out.
constexpr int Last = Commando;
}  // namespace Zombie

// Enemy heroes, then the three bosses of the last stage: Dr. Zero, his tank and the Colossus.
namespace Boss {
// The bosses sit between the zombie lines and the special zombies, so they also pass a test for
// Zombie::First to Zombie::Last. Ask about bosses first where the two are treated differently.
constexpr int Brawler = 1149;
constexpr int Gunslinger = 1150;
constexpr int Crusher = 1151;
constexpr int DrZero = 1152;
constexpr int ZeroTank = 1153;
constexpr int Colossus = 1154;
constexpr int GunslingerVeteran = 1155;
constexpr int BrawlerVeteran = 1156;
constexpr int First = Brawler;
constexpr int Last = BrawlerVeteran;
// The numbers 1157 to 1160 are held back behind the last named boss. Zombie::Crawler takes 1161,
// so the block cannot grow further without renumbering.
constexpr int LastReserved = 1160;
}  // namespace Boss

// Scenery. Each car is followed by its wreck.
namespace Prop {
constexpr int RedCar = 1231;
// Each colour takes four numbers: car, wreck, night car, night wreck. A wreck is its car plus 1
// and a night version its day version plus 2, so RedCar 1231 leads to RedWreckNight 1234.
constexpr int RedWreck = 1232;
constexpr int RedCarNight = 1233;
constexpr int RedWreckNight = 1234;
constexpr int BlackCar = 1235;
constexpr int BlackWreck = 1236;
constexpr int BlackCarNight = 1237;
constexpr int BlackWreckNight = 1238;
constexpr int WhiteCar = 1239;
constexpr int WhiteWreck = 1240;
constexpr int WhiteCarNight = 1241;
constexpr int WhiteWreckNight = 1242;
// The ambulance ends the pattern of car and wreck: the number after it is Grave, so adding 1 here
// does not lead to a wreck.
constexpr int Ambulance = 1243;
constexpr int Grave = 1244;
constexpr int Bush = 1245;
constexpr int Rock = 1246;
constexpr int Tree = 1247;
constexpr int Crates = 1248;
constexpr int CratesNight = 1249;
constexpr int Lamp = 1250;
constexpr int Fence = 1251;
constexpr int Still1 = 1252;
constexpr int Still2 = 1253;
constexpr int Still3 = 1254;
constexpr int Still4 = 1255;
constexpr int Still5 = 1256;
constexpr int Still6 = 1257;
constexpr int Still7 = 1258;
constexpr int Still8 = 1259;
constexpr int Still9 = 1260;
// The stills are not one range. Between Still9 at 1260 and this one lie 1261 and 1262, which are
// Building::Obstacle1 and Building::Obstacle2.
constexpr int Still10 = 1263;
constexpr int FlatGlow = 1394;
constexpr int Overlay = 1565;
constexpr int Mesh1 = 1567;
// The highest number of all, from which c_iLastCreateID is defined. A kind numbered above it needs
// that constant moved too, or lookups will take it for an unknown ID.
constexpr int Mesh2 = 1568;
}  // namespace Prop

// Everything that flies and hurts.
namespace Shot {
// The player's side.
constexpr int Slug = 1264;
// The side of a shot cannot be read from a single range. The player's numbers run from 1264 to
// 1300, resume at 1352 after a block of enemy shots, and end with Fire alone at 1522.
constexpr int Boomerang = 1265;
constexpr int ReturningBoomerang = 1266;
constexpr int Grenade = 1267;
constexpr int SwirlMissile = 1268;
constexpr int ShortBeam = 1269;
constexpr int ArcBolt = 1270;
constexpr int ThinBeam = 1271;
constexpr int EnergyBall = 1272;
constexpr int WaveMissile = 1273;
constexpr int WaveMissile2 = 1274;
constexpr int DashMissile = 1275;
constexpr int WideBeam = 1276;
constexpr int DashBomb = 1277;
constexpr int SuperBeam = 1278;
constexpr int Bullet = 1279;
constexpr int HeavyBullet = 1280;
constexpr int SpinBomb = 1281;
constexpr int ArcGrenade = 1282;
constexpr int HiddenBullet = 1283;
constexpr int NinjaLaser = 1284;
constexpr int BikeLaser = 1285;
constexpr int TankShell = 1286;
constexpr int HeavyShell = 1287;
constexpr int TruckShell = 1288;
constexpr int Slugger = 1289;
constexpr int HeroRocket = 1290;
constexpr int MechaRocket = 1291;
constexpr int BoardBomb = 1292;
constexpr int BoardMissile = 1293;
constexpr int SwarmMissile = 1294;
constexpr int BigSwarmMissile = 1295;
constexpr int BoosterShell = 1296;
constexpr int DelayedBomb = 1297;
constexpr int PlantedBomb = 1298;
constexpr int LobbedBall = 1299;
constexpr int ThrownBall = 1300;
constexpr int LobbedNote = 1352;
constexpr int Note = 1353;
constexpr int LobbedSnowball = 1354;
constexpr int Snowball = 1355;
constexpr int Frost = 1356;
constexpr int FireBolt = 1357;
constexpr int WaterBolt = 1358;
constexpr int Pizza = 1359;
// Has no partner, unlike the other lobbed shots, whose number plus 1 is the same thing without the
// lob: LobbedArrow 1361 leads to Arrow 1362, but 1360 + 1 is LobbedArrow.
constexpr int LobbedBomb = 1360;
constexpr int LobbedArrow = 1361;
constexpr int Arrow = 1362;
// The number before this, 1363, is Fx::ArrowEmbers, so a range from Arrow to Flame would take in
// an effect.
constexpr int Flame = 1364;
constexpr int FlameJet = 1365;
constexpr int DashWave = 1366;
constexpr int EnergyWave = 1367;
constexpr int ArcBolt2 = 1368;
constexpr int ThinBeam2 = 1369;
constexpr int Fire = 1522;

// Blasts, which either side may leave.
constexpr int DeathBlast = 1477;
constexpr int BombBlast = 1478;
constexpr int EnemyBlast = 1479;
// The blasts come in two runs, 1477 to 1479 and 1489 to 1493. The nine numbers between them, Puff
// to NuclearCloud, are effects.
constexpr int MeteorBlast = 1489;
constexpr int Explosion = 1490;
constexpr int Tsunami = 1491;
constexpr int NuclearBlast = 1492;
constexpr int MechaKiller = 1493;

// The enemy's side.
constexpr int Hopper = 1163;
// Both hoppers lie far from the other enemy shots: Hopper at 1163 is in the middle of the special
// zombies, and this one stands alone between two unnamed numbers, 1348 and the end of the block,
// followed by Sawblade at 1350.
constexpr int BigHopper = 1349;
constexpr int LobbedSkull = 1301;
constexpr int ThrownSkull = 1302;
constexpr int LobbedDynamite = 1303;
constexpr int Dynamite = 1304;
constexpr int LobbedBaseball = 1305;
constexpr int Baseball = 1306;
constexpr int LobbedFlask = 1307;
constexpr int Flask = 1308;
constexpr int LobbedFrag = 1309;
constexpr int Frag = 1310;
constexpr int LobbedToxin = 1311;
constexpr int Toxin = 1312;
constexpr int LobbedBottle = 1313;
constexpr int Bottle = 1314;
constexpr int LobbedTorch = 1315;
constexpr int Torch = 1316;
constexpr int EnemyFlame = 1317;
constexpr int HeldFlame = 1318;
constexpr int Bile = 1319;
constexpr int Leech = 1320;
constexpr int StuckLeech = 1321;
constexpr int Trap1 = 1322;
constexpr int Trap2 = 1323;
constexpr int Trap3 = 1324;
constexpr int Trap4 = 1325;
constexpr int Syringe1 = 1326;
constexpr int Syringe2 = 1327;
constexpr int Scalpel1 = 1328;
constexpr int Scalpel2 = 1329;
constexpr int Wrench = 1330;
constexpr int Tyre = 1331;
constexpr int Rocket = 1332;
constexpr int MortarShell = 1333;
constexpr int Boulder = 1334;
constexpr int Scrap1 = 1335;
constexpr int Scrap2 = 1336;
constexpr int Scrap3 = 1337;
constexpr int Scrap4 = 1338;
constexpr int FlungZombie = 1339;
constexpr int Harpoon = 1340;
constexpr int Goo = 1341;
constexpr int StuckGoo = 1342;
constexpr int ZeroRay = 1343;
constexpr int ZeroMissile = 1344;
constexpr int ZeroBomb = 1345;
constexpr int AcidPool = 1346;
constexpr int AcidSplash = 1347;
constexpr int Sawblade = 1350;
constexpr int TurnedShell = 1351;
// Directly follows ThinBeam2, a player's shot, and precedes the sky layers. The enemy's next shot
// is EnemyArcBolt at 1509, so a range that starts here would cross the ground, the marks and many
// effects.
constexpr int EnemyBeam = 1370;
constexpr int EnemyArcBolt = 1509;
constexpr int Parcel = 1510;
constexpr int Spike = 1511;
constexpr int EliteSpike = 1512;
constexpr int ZeroTorpedo = 1513;
constexpr int EnemyBullet = 1514;
constexpr int EnemyHeavyBullet = 1515;
constexpr int HiddenEnemyBullet = 1516;
constexpr int ColossusStrike = 1517;
constexpr int ColossusStrike2 = 1518;
constexpr int ColossusNearGun = 1519;
constexpr int ColossusFarGun = 1520;
}  // namespace Shot

// Sky layers by day; the night's follow three further on.
namespace Sky {
constexpr int NearHome = 1371;
constexpr int NearEnemy = 1372;
constexpr int NearMiddle = 1373;
// Both the near and the far layers add 3 for night: NearHome 1371 gives 1374, and FarMiddle 1379
// gives 1382. Far is near plus 6, which holds by day and by night.
constexpr int NearHomeNight = 1374;
constexpr int NearEnemyNight = 1375;
constexpr int NearMiddleNight = 1376;
constexpr int FarHome = 1377;
constexpr int FarEnemy = 1378;
constexpr int FarMiddle = 1379;
constexpr int FarHomeNight = 1380;
constexpr int FarEnemyNight = 1381;
constexpr int FarMiddleNight = 1382;
constexpr int Dome = 1566;
}  // namespace Sky

// Ground tiles, building plots and the camera that looks at them.
namespace Ground {
constexpr int HomeTile = 1383;
constexpr int EnemyTile = 1384;
constexpr int MiddleTile = 1385;
constexpr int OwnPlot = 1386;
constexpr int EnemyPlot = 1387;
// Set apart from the tiles and plots, with Fx::FadingPointer and Fx::Pointer just before it, so
// HomeTile to Camera is not a range of ground kinds.
constexpr int Camera = 1391;
}  // namespace Ground

// Flat marks on the field.
namespace Polygon {
constexpr int RangeColumn = 1427;
constexpr int RangeAttack = 1428;
constexpr int RangeSupport = 1429;
constexpr int RangeAttackStrip = 1430;
constexpr int RangeSupportStrip = 1431;
// The number before this is Fx::FencePost, 1433, and 1432 is unnamed, so the range marks are 1427
// to 1431 and this one, not a single run.
constexpr int RangeEnemy = 1434;
constexpr int GroundWall = 1559;
}  // namespace Polygon

// Effects.
namespace Fx {
// Effects are scattered through the numbers of other namespaces, this one among the player's
// shots. That is why there is no First or Last here: test for effects by listing them.
constexpr int ArrowEmbers = 1363;
constexpr int FadingPointer = 1389;
constexpr int Pointer = 1390;
constexpr int BaseWreck = 1392;
constexpr int EnemyBaseWreck = 1393;
constexpr int Shadow = 1395;
constexpr int EnemyShadow = 1396;
constexpr int LargeShadow = 1397;
constexpr int Selection = 1398;
constexpr int PlotSelection = 1399;
constexpr int Reflection = 1400;
constexpr int Splash = 1401;
constexpr int Ripple = 1402;
constexpr int Word1 = 1403;
constexpr int Word2 = 1404;
constexpr int Word3 = 1405;
constexpr int Word4 = 1406;
constexpr int Word5 = 1407;
constexpr int Word6 = 1408;
constexpr int Word7 = 1409;
constexpr int Word8 = 1410;
constexpr int Critical = 1411;
constexpr int Resisted = 1412;

// Skills.
constexpr int ArmNuclear = 1413;
// Breaks the run of arming effects, which also follow another order than Skill does, with the
// nuclear first and the helicopter last. An arming effect's number therefore cannot be computed
// from the skill's.
constexpr int Missile = 1414;
constexpr int ArmFence = 1415;
constexpr int ArmHaste = 1416;
constexpr int ArmCloaking = 1417;
constexpr int ArmMine = 1418;
constexpr int MineMarker = 1419;
constexpr int ArmHelicopter = 1420;
constexpr int Bomber = 1421;
constexpr int Helicopter = 1422;
constexpr int Gunship = 1423;
constexpr int HasteAura = 1424;
constexpr int CloakingAura = 1425;
constexpr int CombinedAura = 1426;
constexpr int FencePost = 1433;

// Rewards and hits.
constexpr int SupplyCrate = 1435;
constexpr int GoldNumber = 1436;
constexpr int BuildingDone = 1437;
constexpr int EnemyFlash = 1438;
constexpr int EnemyFlashSmall = 1439;
constexpr int PlayerFlash = 1440;
constexpr int PlayerFlashSmall = 1441;
constexpr int Debris1 = 1442;
constexpr int Debris2 = 1443;
constexpr int Debris3 = 1444;
constexpr int HitPuff = 1445;
constexpr int RunDust = 1446;
constexpr int Glint = 1447;
constexpr int Spark1 = 1448;
constexpr int Spark2 = 1449;
constexpr int Spark3 = 1450;
constexpr int Stain1 = 1451;
constexpr int Stain2 = 1452;
constexpr int Stain3 = 1453;
constexpr int Chip1 = 1454;
constexpr int Chip2 = 1455;
constexpr int Chip3 = 1456;
constexpr int Rubble1 = 1457;
constexpr int Rubble2 = 1458;
constexpr int Rubble3 = 1459;
constexpr int HoppingSpark = 1460;
constexpr int SpareSpark1 = 1461;
constexpr int SpareSpark2 = 1462;
constexpr int SpareBurst1 = 1463;
constexpr int SpareBurst2 = 1464;
constexpr int SpareBurst3 = 1465;
constexpr int SpareBurst4 = 1466;
constexpr int SpareBurst5 = 1467;
constexpr int SpareBurst6 = 1468;

// The boss scenes.
constexpr int ZeroArrival = 1469;
constexpr int ZeroAfterimage = 1470;
constexpr int ZeroBoarding = 1471;
constexpr int ZeroEscape = 1472;
constexpr int ZeroTankEscape = 1473;
constexpr int FogBehind = 1474;
constexpr int Fog = 1475;
constexpr int ColossusShadow = 1476;

// Smoke, pieces and blasts.
constexpr int Puff = 1480;
constexpr int Smoke = 1481;
constexpr int Sparkle = 1482;
constexpr int FlyingPiece = 1483;
constexpr int Electric = 1484;
constexpr int MeteorCall = 1485;
constexpr int Meteor = 1486;
constexpr int BlastSmoke = 1487;
constexpr int NuclearCloud = 1488;

// What brings zombies onto the field.
constexpr int GraveRising = 1494;
constexpr int GraveStanding = 1495;
constexpr int GraveSinking = 1496;
constexpr int AmbulanceArriving = 1497;
constexpr int AmbulanceUnloading = 1498;
constexpr int AmbulanceLeaving = 1499;
// The empty ambulance repeats arrival and unloading 3 numbers on, 1497 to 1500 and 1498 to 1501.
// It has no departure of its own: 1499 + 3 is TransportArriving.
constexpr int AmbulanceArrivingEmpty = 1500;
constexpr int AmbulanceUnloadingEmpty = 1501;
constexpr int TransportArriving = 1502;
constexpr int TransportUnloading = 1503;
constexpr int TransportLeaving = 1504;
constexpr int UfoDescending = 1505;
constexpr int UfoBeaming = 1506;
constexpr int UfoLeaving = 1507;
constexpr int ColossusSwing = 1508;

// Marks on models and buildings.
constexpr int Trail = 1521;
constexpr int Ignite = 1523;
constexpr int Burning = 1524;
constexpr int BuildingSmoke = 1525;
constexpr int SpareMark = 1526;
constexpr int TargetMark = 1527;
constexpr int Marionette = 1528;
constexpr int BombCountdown = 1529;
constexpr int Workers = 1530;
constexpr int Ruin = 1531;
constexpr int IceBlock = 1532;
constexpr int IceShatter = 1533;
constexpr int HeroAura = 1534;
constexpr int SpareAura = 1535;

// A hero's entrance, then its mecha's arrival and departure.
constexpr int MartialEntrance = 1536;
// The groups of three stand in the order of Hero, so the entrance is the hero's number plus 472
// and the arrival the mecha's: CannonMecha 1068 gives 1540. The departure falls on the spare kind,
// as 1069 gives 1541.
constexpr int MartialMechaArrival = 1537;
constexpr int MartialMechaDeparture = 1538;
constexpr int CannonEntrance = 1539;
constexpr int CannonMechaArrival = 1540;
constexpr int CannonMechaDeparture = 1541;
constexpr int SwordEntrance = 1542;
constexpr int SwordMechaArrival = 1543;
constexpr int SwordMechaDeparture = 1544;
constexpr int GunnerEntrance = 1545;
constexpr int GunnerMechaArrival = 1546;
constexpr int GunnerMechaDeparture = 1547;
constexpr int LaserEntrance = 1548;
constexpr int LaserMechaArrival = 1549;
constexpr int LaserMechaDeparture = 1550;
constexpr int GiantEntrance = 1551;
constexpr int GiantMechaArrival = 1552;
constexpr int GiantMechaDeparture = 1553;
constexpr int SpareEntrance = 1554;
constexpr int SpareMechaArrival = 1555;
constexpr int SpareMechaDeparture = 1556;
constexpr int Transformation = 1557;
constexpr int TransformedRide = 1558;

// Over the interface.
constexpr int CollectedSupply = 1560;
constexpr int CollectedGlow = 1561;
constexpr int FightMarker = 1562;
}  // namespace Fx

// Kinds that nothing builds: they only select costume rules.
namespace Costume {
// Lies below c_iFirstCreateID, so lookups reject it by range. The other two costume numbers are
// within the range.
constexpr int Legacy = 1001;
constexpr int ShopLoading = 1563;
constexpr int MapPicture = 1564;
}  // namespace Costume

// These two bounds size the index of catalogue rows and the words of KindSet: 1568 - 1010 + 1 =
// 559 slots. Both are inclusive, and unnamed numbers between them simply take up an unused slot.
constexpr int c_iFirstCreateID = Building::Base;
constexpr int c_iLastCreateID = Prop::Mesh2;
