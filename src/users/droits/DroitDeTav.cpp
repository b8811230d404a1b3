/*
 * Turns the functional rights of the connected user into yes or no answers, by kind of data,
 * action, feature and resource. Two constant tables hold the rules; Initialiser stores the rights,
 * finds who is connected, computes the filters, then has Precalculer evaluate the rules into bit
 * tables. The questions on one resource add what a teacher may do on his own record, with his main
 * teacher's team and with his pupils. The VUZ methods translate a second set of kinds into the
 * first and ask the same questions.
 */
#include "users/droits/DroitDeTav.h"

#include "core/objets/DictionnaireExtensions.h"
#include "school/tables/Utilisateur.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/contrats/UtilisateurConnecte.h"
#include "users/droits/FournisseurAccesDroitDeTav.h"
#include "users/droits/UtilitaireVuzIndividuAuteurConnecte.h"
#include "users/tables/ServeurDonnees.h"

#include <algorithm>

namespace {

// One rule of the action tables: a nature and up to two elements, read without allocating.
enum TypeNatureRegle : uint8_t {
    // Has to stay first, at value 0: rules left out at the end of a fixed-size table are
    // zero-initialised and so read as a refusal.
    nrNon,
    nrOui,
    nrA, // element of the first set
    nrB, // element of the second set
    nrHorsConsultation,
    nrMasqueB,         // any element of a constant mask of the second set
    nrAetB,            // both
    nrAouF,            // the element of the first set, or the feature
    nrF,               // the feature
    nrBetConsultation, // the element and the row's consultation rule
    nrSpecial,         // a feature computed apart
    // Evaluer answers false for it; Precalculer catches it first and takes the consultation column
    // instead.
    nrGeneral          // the kind's general right
};

} // namespace

// Declared outside the unnamed namespaces because the signature of TDroitDeTav::Evaluer names it:
// inside one it would be another type, local to this source. E1 and E2 mean what Nature says: an
// element number, a feature number or an index into KMasques.
struct TRegleDroit {
    TypeNatureRegle Nature;
    uint8_t E1;
    uint8_t E2;
};

namespace {

using TRegle = TRegleDroit;

constexpr TRegle Non() { return {nrNon, 0, 0}; }
constexpr TRegle Oui() { return {nrOui, 0, 0}; }
// Builds a rule and tests nothing: E waits in E1 until Evaluer reads it. The rule functions
// further down return such rules, which lets them stay constexpr and free of the object's state.
constexpr TRegle A(uint8_t E) { return {nrA, E, 0}; }
constexpr TRegle B(uint8_t E) { return {nrB, E, 0}; }
constexpr TRegle HorsConsultation() { return {nrHorsConsultation, 0, 0}; }
constexpr TRegle MasqueB(uint8_t I) { return {nrMasqueB, I, 0}; }
constexpr TRegle AetB(uint8_t E1, uint8_t E2) { return {nrAetB, E1, E2}; }
// The two numbers are of different orders: AouF(6, 19) means element 6 of the first set or feature
// 19.
constexpr TRegle AouF(uint8_t E, uint8_t F) { return {nrAouF, E, F}; }
constexpr TRegle F(uint8_t F) { return {nrF, F, 0}; }
constexpr TRegle BetConsultation(uint8_t E) { return {nrBetConsultation, E, 0}; }
constexpr TRegle Special() { return {nrSpecial, 0, 0}; }
constexpr TRegle General() { return {nrGeneral, 0, 0}; }

// MasqueB rules name these sets by position, so a new one goes at the end. Entry 0 serves the
// consultation of DQ_Rencontre_Desiderata and entry 1 its modification: 5 or 6 consults, 17 or 18
// modifies, the same elements that the separate professor and parent wishes use one by one.
constexpr TypeEnsembleDroits KMasques[] = {
    EnsembleDroits("5, 6"),
    EnsembleDroits("17, 18"),
    EnsembleDroits("151, 152, 154, 189"),
    EnsembleDroits("194-197"),
    EnsembleDroits("198-201"),
    EnsembleDroits("56, 57, 59, 188"),
    EnsembleDroits("117, 118, 121, 122, 123, 127"),
    EnsembleDroits("190-193"),
};

// Stops at the first byte sharing a bit. With a mask of 5 and 6, rights holding 6 and 40 give
// true, rights holding 40 alone give false; an empty set on either side gives false.
bool Croise(const TypeEnsembleDroits &A, const TypeEnsembleDroits &B) {
    for (size_t i = 0; i < A.Octets.size(); ++i)
        if (A.Octets[i] & B.Octets[i]) return true;
    return false;
}

// Consultation, creation, modification, deletion, by kind of data.
constexpr TRegle KActions[NombreDroitsQuoi][4] = {
    {Oui(), HorsConsultation(), HorsConsultation(), HorsConsultation()}, // DQ_SansDroit
    {Non(), Non(), Non(), Non()},                                        // DQ_NonGere
    {A(1), A(3), A(4), A(5)},                                            // DQ_Matiere
    {A(1), A(3), A(4), A(5)},                                            // DQ_MatiereGEP
    {A(2), A(4), A(4), A(4)},                                            // DQ_ContrainteMatiere
    {B(46), B(49), B(50), B(51)},                                        // DQ_PreRentree
    {Oui(), B(130), B(130), B(130)},                                     // DQ_UtilisateursServeur
    {B(165), B(131), B(131), B(131)},                                    // DQ_UtilisateursBase
    {A(78), A(82), A(83), A(96)},                                        // DQ_Cours
    {A(80), A(82), A(85), A(96)},                                        // DQ_Cours_Indispo
    {A(78), A(82), A(87), A(96)},                                        // DQ_Cours_Place
    {A(78), A(82), A(90), A(96)},                                        // DQ_Cours_Periode
    {A(78), A(82), A(91), A(96)},                                        // DQ_Cours_Frequence
    {A(78), A(82), A(88), A(96)},                                        // DQ_Cours_Duree
    {A(78), A(82), A(89), A(96)},                                        // DQ_Cours_Precision
    {A(78), A(82), A(84), A(96)},                                        // DQ_Cours_Caracteristique
    {A(78), A(82), A(92), A(96)},                                        // DQ_Cours_Matiere
    {A(78), A(82), A(93), A(96)},                                        // DQ_Cours_Classe
    {A(78), A(82), A(94), A(96)},                                        // DQ_Cours_Prof
    {A(78), A(82), A(95), A(96)},                                        // DQ_Cours_Salle
    {A(78), A(82), A(145), A(96)},                                       // DQ_Cours_Personnel
    {A(78), A(82), A(150), A(96)},                                       // DQ_Cours_Materiel
    {B(31), B(35), B(36), B(45)},                                        // DQ_Conseil
    {B(31), B(32), B(33), B(34)},                                        // DQ_Conseil_Session
    {B(31), B(35), B(44), B(45)},                                        // DQ_Conseil_Place
    {B(31), B(35), B(43), B(45)},                                        // DQ_Conseil_PrioriteCours
    {B(31), B(35), B(41), B(45)},           // DQ_Conseil_CaractereObligatoire
    {B(31), B(35), B(38), B(45)},           // DQ_Conseil_IndispoProfesseur
    {B(31), B(35), B(40), B(45)},           // DQ_Conseil_IndispoParticipant
    {B(1), B(11), B(13), B(29)},            // DQ_Rencontre
    {B(1), B(8), B(9), B(10)},              // DQ_Rencontre_Session
    {B(3), B(11), B(15), B(29)},            // DQ_Rencontre_IndispoProfesseur
    {B(4), B(11), B(16), B(29)},            // DQ_Rencontre_IndispoParent
    {B(1), B(11), B(19), B(29)},            // DQ_Rencontre_Place
    {B(1), B(11), B(19), B(29)},            // DQ_Rencontre_Duree
    {B(1), B(11), B(14), B(29)},            // DQ_Rencontre_Salle
    {Non(), Non(), B(14), Non()},           // DQ_Rencontre_AEuLieu
    {B(2), B(11), B(14), B(29)},            // DQ_Rencontre_Caracteristique
    {MasqueB(0), B(11), MasqueB(1), B(29)}, // DQ_Rencontre_Desiderata
    {B(6), B(11), B(18), B(29)},            // DQ_Rencontre_DesiderataParent
    {B(5), B(11), B(17), B(29)},            // DQ_Rencontre_DesiderataProfesseur
    {A(6), A(29), A(34), A(46)},            // DQ_Professeur
    {A(6), A(29), A(34), A(46)},            // DQ_ProfesseurGEP
    {A(19), A(29), A(39), A(46)},           // DQ_Professeurs_InfoProfessionnel
    {A(16), A(29), A(38), A(46)},           // DQ_Professeurs_Identite
    {A(13), A(30), A(36), A(46)},           // DQ_Professeurs_Contrainte
    {A(10), A(32), A(37), A(46)},           // DQ_Professeurs_Indispo
    {A(7), A(29), A(35), A(46)},            // DQ_Professeurs_Caracteristique
    {AetB(7, 31), A(29), A(35), A(46)},     // DQ_Professeurs_CaracteristiqueEtConseil
    {A(23), A(29), A(34), A(46)},           // DQ_Professeurs_Statistique
    {A(26), A(29), A(34), A(46)},           // DQ_Professeurs_Cours
    {A(16), A(29), A(38), A(46)},           // DQ_Professeurs_Photo
    {AouF(6, 19), A(29), F(19), A(46)},     // DQ_Professeurs_CorrespondanceImportExport
    {A(97), A(110), A(98), A(113)},         // DQ_Parametre
    {A(97), A(112), A(106), A(115)},        // DQ_Parametre_Site
    {A(97), A(110), A(99), A(113)},         // DQ_Parametre_Identite
    {A(97), A(110), A(102), A(113)},        // DQ_Parametre_Horaire
    {A(97), A(110), A(103), A(113)},        // DQ_Parametre_MiJournee
    {A(97), A(110), A(100), A(113)},        // DQ_Parametre_AnneeScolaire
    {A(97), A(111), A(101), A(114)},        // DQ_Parametre_Periode
    {A(97), A(110), A(104), A(113)},        // DQ_Parametre_DemiPension
    {A(97), A(110), A(105), A(113)},        // DQ_Parametre_Recreation
    {A(97), A(110), A(107), A(113)},        // DQ_Parametre_SauvegardeArchivage
    {A(97), A(110), A(108), A(113)},        // DQ_Parametre_CourrierArchivage
    {A(97), A(110), A(109), A(113)},        // DQ_Parametre_TraitementsAuto
    {A(97), A(110), A(98), A(113)},         // DQ_Pole
    {A(68), A(72), A(73), A(77)},           // DQ_Salle
    {A(70), A(72), A(75), A(77)},           // DQ_Salle_Indispo
    {A(71), A(72), A(76), A(77)},           // DQ_Salle_Contrainte
    {A(69), A(72), A(74), A(77)},           // DQ_Salle_Caracteristique
    {A(139), A(140), A(141), A(142)},       // DQ_GroupeSalle
    {A(59), A(62), A(63), A(67)},           // DQ_Eleve
    {A(60), A(62), A(64), A(67)},           // DQ_Eleve_Scolarite
    {A(61), A(62), A(65), A(67)},           // DQ_Eleve_ScolariteAnneeEnCours
    {A(61), A(62), A(65), A(67)},           // DQ_Eleve_Identite
    {A(152), A(62), A(153), A(67)},         // DQ_Eleve_Photo
    {A(61), A(62), A(65), A(67)},           // DQ_Eleve_MDPLogin
    {A(59), A(62), A(66), A(67)},           // DQ_Eleve_Affectation
    {A(161), A(62), A(63), A(67)},          // DQ_Eleve_Tav
    {Non(), Non(), B(168), Non()},          // DQ_Eleve_ChangerEleveDePartieNonGAEV
    {Non(), Non(), B(169), Non()},          // DQ_Eleve_ChangerEleveDePartieGAEV
    {A(165), A(82), A(87), A(96)},          // DQ_Classe_Tav
    {A(167), A(82), A(87), A(96)},          // DQ_Groupe_Tav
    {A(170), A(82), A(87), A(96)},          // DQ_Salle_Tav
    {A(171), A(82), A(87), A(96)},          // DQ_Personnel_Tav
    {A(172), A(82), A(87), A(96)},          // DQ_Materiel_Tav
    {A(128), A(130), A(131), A(133)},       // DQ_Responsable
    {A(129), A(130), A(132), A(133)},       // DQ_Responsable_Identite
    {A(134), A(136), A(137), A(138)},       // DQ_Personnel
    {A(135), A(136), A(137), A(138)},       // DQ_Personnel_Identite
    {A(143), A(136), A(144), Non()},        // DQ_Personnel_Indispo
    {A(163), A(146), A(147), A(149)},       // DQ_Materiel
    {A(164), A(146), A(148), Non()},        // DQ_Materiel_Indispo
    {A(47), A(53), A(54), A(58)},           // DQ_Classe
    {A(49), A(53), A(57), A(58)},           // DQ_Classe_Indispo
    {A(50), A(53), A(56), A(58)},           // DQ_Classe_Contrainte
    {A(48), A(53), A(55), A(58)},           // DQ_Classe_Caracteristique
    {AouF(47, 19), A(53), F(19), A(58)},    // DQ_Classe_CorrespondanceImportExport
    {B(132), BetConsultation(131), BetConsultation(131), BetConsultation(131)}, // DQ_Login
    {B(135), BetConsultation(131), BetConsultation(131), BetConsultation(131)}, // DQ_MDP
    {B(138), B(131), B(131), B(131)},         // DQ_AffectionProfilProfesseur
    {B(138), B(131), B(131), B(131)},         // DQ_ReservationSallePar
    {B(138), B(131), B(131), B(131)},         // DQ_ReservationMaterielPar
    {A(116), A(120), A(121), A(123)},         // DQ_Absence
    {A(117), A(120), A(121), A(123)},         // DQ_Absence_Motif
    {B(93), B(85), B(85), B(85)},             // DQ_Absence_Classe
    {B(90), B(84), B(84), B(84)},             // DQ_Absence_Professeur
    {B(210), B(211), B(211), B(211)},         // DQ_Absence_Personnel
    {B(90), B(86), B(86), B(86)},             // DQ_Remplacement_Professeur
    {B(210), B(212), B(212), B(212)},         // DQ_Remplacement_Personnel
    {Non(), Non(), Non(), Non()},             // DQ_Semaine_Salle_MesCours
    {B(222), B(88), B(87), B(88)},            // DQ_Semaine_Salle_Cours
    {B(219), B(88), B(87), B(88)},            // DQ_Semaine_Classe_Cours
    {B(96), B(88), B(87), B(88)},             // DQ_Semaine_Professeur_Cours
    {B(221), Non(), B(87), Non()},            // DQ_Semaine_Personnel_Cours
    {B(223), B(88), B(87), B(88)},            // DQ_Semaine_Materiel_Cours
    {Non(), Non(), Non(), Non()},             // DQ_Semaine_Materiel_MesCours
    {Non(), Non(), Non(), Non()},             // DQ_Semaine_Place_MesCours
    {Non(), Non(), Non(), Non()},             // DQ_Semaine_Professeur_MesCours
    {Non(), Non(), Non(), Non()},             // DQ_Semaine_Matiere_MesCours
    {MasqueB(4), MasqueB(5), B(60), B(61)},   // DQ_CourrierEnvoye
    {B(198), B(188), B(60), B(61)},           // DQ_CourrierEnvoyeEleves
    {B(199), B(56), B(60), B(61)},            // DQ_CourrierEnvoyeProfesseurs
    {B(200), B(59), B(60), B(61)},            // DQ_CourrierEnvoyePersonnels
    {B(201), B(57), B(60), B(61)},            // DQ_CourrierEnvoyeResponsables
    {B(63), B(52), B(53), B(54)},             // DQ_CourrierType
    {MasqueB(3), MasqueB(2), B(155), B(156)}, // DQ_SMSEnvoye
    {B(194), B(189), B(155), B(156)},         // DQ_SMSEnvoyeEleves
    {B(195), B(151), B(155), B(156)},         // DQ_SMSEnvoyeProfesseurs
    {B(196), B(154), B(155), B(156)},         // DQ_SMSEnvoyePersonnels
    {B(197), B(152), B(155), B(156)},         // DQ_SMSEnvoyeResponsables
    {B(158), B(147), B(148), B(149)},         // DQ_SMSType
    {B(182), B(185), B(185), B(185)},         // DQ_Semaine_Memo_Cours
    {Non(), Non(), Non(), Non()},             // DQ_Semaine_Scission_MesCours
    {B(232), B(233), B(233), B(233)},         // DQ_Agenda
};

// The position is the feature number, which the trailing numbers keep visible; inserting a line in
// the middle would shift the features after it. Several features may share one element, as 2 and 3
// do with B(126). A Special() line needs its own case in FonctionnaliteCalculee, else it answers
// false.
constexpr TRegle KFonctionnalites[] = {
    Oui(),              // 0
    Non(),              // 1
    B(126),             // 2
    B(126),             // 3
    B(117),             // 4
    B(118),             // 5
    B(119),             // 6
    B(120),             // 7
    B(121),             // 8
    B(120),             // 9
    B(122),             // 10
    B(123),             // 11
    B(123),             // 12
    B(118),             // 13
    B(122),             // 14
    B(124),             // 15
    B(125),             // 16
    B(127),             // 17
    B(125),             // 18
    MasqueB(6),         // 19
    B(128),             // 20
    B(130),             // 21
    B(131),             // 22
    B(140),             // 23
    B(145),             // 24
    B(134),             // 25
    B(137),             // 26
    B(141),             // 27
    B(129),             // 28
    HorsConsultation(), // 29
    B(73),              // 30
    B(76),              // 31
    B(69),              // 32
    B(74),              // 33
    B(77),              // 34
    B(70),              // 35
    B(71),              // 36
    B(72),              // 37
    B(78),              // 38
    B(79),              // 39
    B(68),              // 40
    A(87),              // 41
    Special(),          // 42
    B(44),              // 43
    A(87),              // 44
    Special(),          // 45
    B(44),              // 46
    B(142),             // 47
    B(143),             // 48
    B(144),             // 49
    B(144),             // 50
    A(4),               // 51
    B(87),              // 52
    B(84),              // 53
    B(86),              // 54
    B(85),              // 55
    B(88),              // 56
    Special(),          // 57
    B(211),             // 58
    B(212),             // 59
    B(94),              // 60
    MasqueB(2),         // 61
    B(151),             // 62
    B(154),             // 63
    B(152),             // 64
    B(189),             // 65
    MasqueB(5),         // 66
    B(56),              // 67
    B(59),              // 68
    B(57),              // 69
    B(188),             // 70
    B(161),             // 71
    B(46),              // 72
    B(89),              // 73
    Special(),          // 74
    B(163),             // 75
    B(162),             // 76
    B(164),             // 77
    B(100),             // 78
    B(166),             // 79
    B(204),             // 80
    B(205),             // 81
    B(234),             // 82
    B(47),              // 83
    B(48),              // 84
    A(51),              // 85
    A(52),              // 86
    A(22),              // 87
    B(80),              // 88
    B(165),             // 89
    B(102),             // 90
    B(103),             // 91
    B(104),             // 92
    B(116),             // 93
    B(114),             // 94
    B(115),             // 95
    B(226),             // 96
    B(105),             // 97
    B(106),             // 98
    B(107),             // 99
    B(108),             // 100
    B(109),             // 101
    B(110),             // 102
    B(111),             // 103
    B(108),             // 104
    B(108),             // 105
    B(112),             // 106
    B(99),              // 107
    B(95),              // 108
    B(160),             // 109
    B(81),              // 110
    B(167),             // 111
    B(170),             // 112
    B(207),             // 113
    B(209),             // 114
    B(213),             // 115
    B(146),             // 116
    MasqueB(7),         // 117
    B(190),             // 118
    B(191),             // 119
    B(192),             // 120
    B(193),             // 121
    B(192),             // 122
    B(214),             // 123
    B(215),             // 124
    B(216),             // 125
    B(217),             // 126
    B(227),             // 127
    B(177),             // 128
    B(208),             // 129
    B(178),             // 130
    B(179),             // 131
    Special(),          // 132
    Special(),          // 133
    Special(),          // 134
    B(171),             // 135
    B(172),             // 136
    B(173),             // 137
    B(174),             // 138
};
constexpr int NombreFonctionnalites = int(std::size(KFonctionnalites));
// A line added or lost stops the build here, but two lines swapped do not. FonctionnaliteCalculee
// and the VUZ methods write feature numbers as literals, so a swap would change their meaning
// without a compile error.
static_assert(NombreFonctionnalites == 139);

// The kinds whose per-resource consultation follows the teacher's pupils, classes and
// groups: the element and the filter.
struct TRegleEleve {
    uint8_t Element;
    TypeGenreFiltrageAffichage Filtre;
};
// Fills ARegle only when it returns true; on false the caller's structure keeps whatever it held,
// so the result has to be tested before the fields are read.
bool RegleEleve(uint8_t AQuoi, TRegleEleve &ARegle) {
    switch (AQuoi) {
    case DQ_Classe_Tav: ARegle = {166, eGFA_MesClasses}; return true;
    case DQ_Groupe_Tav: ARegle = {168, eGFA_MesGroupes}; return true;
    case DQ_Eleve_Scolarite: ARegle = {155, eGFA_MesEleves}; return true;
    case DQ_Eleve_ScolariteAnneeEnCours:
    case DQ_Eleve_Identite: ARegle = {156, eGFA_MesEleves}; return true;
    case DQ_Eleve_Photo: ARegle = {159, eGFA_MesEleves}; return true;
    case DQ_Eleve_MDPLogin: ARegle = {173, eGFA_MesEleves}; return true;
    case DQ_Eleve_Tav: ARegle = {158, eGFA_MesEleves}; return true;
    case DQ_Responsable_Identite: ARegle = {157, eGFA_MesEleves}; return true;
    default: return false;
    }
}

// The meeting kinds a teacher holds for himself: the meeting, his unavailabilities to the
// duration, and the characteristic to his wishes.
constexpr bool EstRencontrePourSoi(uint8_t AQuoi) {
    // The two ranges rest on the order of the DQ_ constants, which KActions follows.
    // DQ_Rencontre_Session, DQ_Rencontre_Salle and DQ_Rencontre_AEuLieu fall outside them, so
    // these three keep the general rule for consultation, creation and deletion.
    return AQuoi == DQ_Rencontre ||
           (AQuoi >= DQ_Rencontre_IndispoProfesseur && AQuoi <= DQ_Rencontre_Duree) ||
           (AQuoi >= DQ_Rencontre_Caracteristique && AQuoi <= DQ_Rencontre_DesiderataProfesseur);
}

// A teacher's consultation of his own record, and of a member of his main teacher's team;
// General: the kind's general consultation right.
constexpr TRegle RegleConsultationSoi(uint8_t AQuoi) {
    // One right opens the teacher's own meetings, where KActions asks for different elements kind
    // by kind, such as B(3) for the professor's unavailabilities and B(6) for the parents' wishes.
    if (EstRencontrePourSoi(AQuoi)) return B(7);
    switch (AQuoi) {
    case DQ_Professeurs_InfoProfessionnel: return A(20);
    case DQ_Professeurs_Identite:
    case DQ_Professeurs_Photo: return A(17);
    case DQ_Professeurs_Contrainte: return A(14);
    case DQ_Professeurs_Indispo: return A(11);
    case DQ_Professeurs_Caracteristique: return A(8);
    case DQ_Professeurs_CaracteristiqueEtConseil: return AetB(8, 31);
    case DQ_Professeurs_Statistique: return A(24);
    case DQ_Professeurs_Cours: return A(27);
    case DQ_Login: return B(133);
    case DQ_MDP: return B(136);
    case DQ_AffectionProfilProfesseur: return B(139);
    case DQ_Absence_Motif: return A(118);
    case DQ_Absence_Professeur:
    case DQ_Remplacement_Professeur: return B(91);
    case DQ_Absence_Personnel:
    case DQ_Remplacement_Personnel: return B(210);
    case DQ_Semaine_Classe_Cours: return B(218);
    case DQ_Semaine_Professeur_Cours: return B(97);
    case DQ_Semaine_Memo_Cours: return B(183);
    default: return General();
    }
}

// Built like RegleConsultationSoi, but the meetings have no rule here and take the general right.
// The professional details show the three levels: A(19) in KActions, A(20) for oneself, A(21) for
// a member of the team.
constexpr TRegle RegleConsultationEquipePP(uint8_t AQuoi) {
    switch (AQuoi) {
    case DQ_Professeurs_InfoProfessionnel: return A(21);
    case DQ_Professeurs_Identite:
    case DQ_Professeurs_Photo: return A(18);
    case DQ_Professeurs_Contrainte: return A(15);
    case DQ_Professeurs_Indispo: return A(12);
    case DQ_Professeurs_Caracteristique: return A(9);
    case DQ_Professeurs_CaracteristiqueEtConseil: return AetB(9, 31);
    case DQ_Professeurs_Statistique: return A(25);
    case DQ_Professeurs_Cours: return A(28);
    case DQ_Absence_Motif: return A(119);
    case DQ_Absence_Professeur:
    case DQ_Remplacement_Professeur: return B(92);
    case DQ_Semaine_Professeur_Cours: return B(98);
    case DQ_Semaine_Memo_Cours: return B(184);
    default: return General();
    }
}

// The photo is grouped with the two changes of part because the three share one treatment: for a
// teacher, their modification depends on a pupil filter and not on the teacher's own number.
constexpr bool EstChangementPartie(uint8_t AQuoi) {
    return AQuoi == DQ_Eleve_Photo || AQuoi == DQ_Eleve_ChangerEleveDePartieNonGAEV ||
           AQuoi == DQ_Eleve_ChangerEleveDePartieGAEV;
}

} // namespace

TDroitDeTav::TDroitDeTav() : TObjetInterfacable(true) {
    // The object can be questioned before Initialiser: the rights are emptied and the tables
    // computed once, so that rules such as Oui() already answer.
    ViderDroits(FDroits);
    Precalculer();
    FFournisseur = Creer<TFournisseurAccesDroitDeTav>(*this).get();
}

void TDroitDeTav::Destroy() {
    // The supplier was built on this object, so it goes first; the null pointer then keeps
    // TrouverInterface from reaching it.
    if (FFournisseur) FFournisseur->Free();
    FFournisseur = nullptr;
    TObjetInterfacable::Destroy();
}

bool TDroitDeTav::TrouverInterface(const TGUID &AIID, void **AObj) {
    if (TrouverDansListe<TDroitDeTav, IDroitDeTav, IDroitDeVUZ>(this, AIID, AObj)) return true;
    // This interface belongs to the supplier, not to this class. Once Destroy has cleared
    // FFournisseur, the request falls through to the base class.
    if (AIID == IFournisseurAccesDroitDe::IID && FFournisseur)
        return FFournisseur->TrouverInterface(AIID, AObj);
    return TObjetInterfacable::TrouverInterface(AIID, AObj);
}

// Registers one object under both identifiers, so a request for either interface reaches the same
// rights and tables. The caller receives the object as well and can call Initialiser on it.
TPtr<TDroitDeTav> TDroitDeTav::Enregistrer() {
    TPtr<TDroitDeTav> r = Creer<TDroitDeTav>();
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IDroitDeTav::IID, IDroitDeVUZ::IID},
        TPtr<IInterface>(static_cast<IDroitDeTav *>(r.get())));
    return r;
}

void TDroitDeTav::Retirer() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeTav::IID);
}

// The order of the steps matters: the individual is read from the base, the filters are computed
// once he is known, and Precalculer reads both, for instance when feature 132 checks a teacher's
// pupils. Moving Precalculer up would fill the tables from the previous user's state. ABase may be
// null, which gives a default individual.
void TDroitDeTav::Initialiser(TypeStatutConnexion AConnexion, const TypeDroitsFonctionnels &ADroits,
                              const TypeLoginChiffre &ALogin, TBaseViVur *ABase,
                              bool AEstUtilisateurAdministration, uint32_t ANumeroPourPrincipal,
                              uint32_t ANumeroPourSecondaire) {
    FBase = ABase;
    FDroits = ADroits;
    FConnexion = AConnexion;
    // The reserved users are known by their numbers in the users table, not by their login
    // texts: a damaged users base may hold another user whose login reads "SPR".
    const TXiUtilisateur *utilisateurs = DonnerTableUtilisateurs();
    // Without a users table the number is 0. Both comparisons below test for 0 first, which also
    // keeps them from reading through a null table, and the user is then neither supervisor nor
    // guest.
    const uint32_t numero = utilisateurs ? utilisateurs->NumeroDeLogin(ALogin) : 0;
    FEstLoginSuperviseur = numero != 0 && numero == utilisateurs->NumeroSuperUtilisateur();
    FEstInvite = numero != 0 && numero == utilisateurs->NumeroInvite();
    FEstUtilisateurAdministration = AEstUtilisateurAdministration;
    FIndividuAuteur = ABase ? IndividuDeBase(ABase) : TypeIndividuAuteur();
    CalculerFiltrages();
    Precalculer();
    // A teacher or staff member is keyed by his own number from the base; the caller's
    // ANumeroPourPrincipal serves the other users only. A staff member's second key carries 0,
    // whatever ANumeroPourSecondaire says.
    switch (FIndividuAuteur.Genre) {
    case GIA_Professeur:
        FPourPrincipal = {GPDP_Professeur, FIndividuAuteur.Numero};
        FPourSecondaire = {GPDP_ProfilProfesseur, ANumeroPourSecondaire};
        break;
    case GIA_Personnel:
        FPourPrincipal = {GPDP_Personnel, FIndividuAuteur.Numero};
        FPourSecondaire = {GPDP_ProfilPersonnel, 0};
        break;
    default:
        FPourPrincipal = {GPDP_Utilisateur, ANumeroPourPrincipal};
        FPourSecondaire = {GPDP_GroupeUtilisateur, ANumeroPourSecondaire};
        break;
    }
}

TypeIndividuAuteur TDroitDeTav::IndividuDeBase(TBaseViVur *ABase) {
    return TUtilitaireVuzIndividuAuteurConnecte::GetIndividuAuteur(ABase, true, false);
}

// Evaluates one cell of KActions directly, without the cached tables, so Precalculer can use it to
// fill them. For DQ_Login, modification needs B(131) and also the consultation rule B(132): a user
// who may not see the logins may not change them either. A kind outside the table is refused
// before KActions is indexed.
bool TDroitDeTav::Regle(uint8_t AQuoi, int AColonne) {
    if (AQuoi >= NombreDroitsQuoi) return false;
    // A consultation connection changes nothing.
    if (AColonne != 0 && EstEnConsultation()) return false;
    const TRegle &r = KActions[AQuoi][AColonne];
    // Handled here and not in Evaluer, which knows the rule but not its row. The nested call asks
    // for column 0, where no cell holds nrBetConsultation, so it goes no deeper.
    return r.Nature == nrBetConsultation ? B(r.E1) && Regle(AQuoi, 0) : Evaluer(r);
}

// Serves the rules that need no row. Features are computed again rather than read from
// FFonctionnalites, which Precalculer fills only after the action tables:
// DQ_Professeurs_CorrespondanceImportExport asks for feature 19 while those are still being
// filled.
bool TDroitDeTav::Evaluer(const TRegleDroit &ARegle) {
    switch (ARegle.Nature) {
    case nrOui: return true;
    case nrA: return A(ARegle.E1);
    case nrB: return B(ARegle.E1);
    case nrHorsConsultation: return !EstEnConsultation();
    case nrMasqueB: return Croise(FDroits.Droits2, KMasques[ARegle.E1]);
    case nrAetB: return A(ARegle.E1) && B(ARegle.E2);
    case nrAouF: return A(ARegle.E1) || FonctionnaliteCalculee(ARegle.E2);
    case nrF: return FonctionnaliteCalculee(ARegle.E1);
    // nrNon ends here, and so do the natures that need their context: nrBetConsultation belongs to
    // Regle, nrSpecial to FonctionnaliteCalculee, nrGeneral to Precalculer.
    default: return false;
    }
}

// Menus and list cells ask while they are drawn: every answer that depends on the state
// alone is computed once here, the questions then test one bit. The four action tables come
// first: the features that follow read them.
void TDroitDeTav::Precalculer() {
    for (auto &colonne : FActions) colonne.reset();
    FFonctionnalites.reset();
    // Regle applies the consultation mode itself, so for such a connection columns 1 to 3 come out
    // entirely false.
    for (int colonne = 0; colonne < 4; ++colonne)
        for (int q = 0; q < NombreDroitsQuoi; ++q)
            FActions[colonne][size_t(q)] = Regle(uint8_t(q), colonne);
    // A teacher's per-resource consultation, which reads the consultation column.
    for (int q = 0; q < NombreDroitsQuoi; ++q) {
        // Resolves General() to the consultation bit of the same kind, computed just above;
        // Evaluer would refuse it.
        const auto selon = [&](const TRegle &ARegle) {
            return ARegle.Nature == nrGeneral ? FActions[0][size_t(q)] : Evaluer(ARegle);
        };
        FConsultationSurSoi[size_t(q)] = selon(RegleConsultationSoi(uint8_t(q)));
        FConsultationSurEquipePP[size_t(q)] = selon(RegleConsultationEquipePP(uint8_t(q)));
        TRegleEleve eleve;
        // eleve holds nothing until RegleEleve returns true; both lines below test estEleve before
        // reading it.
        const bool estEleve = RegleEleve(uint8_t(q), eleve);
        FConsultationEleve[size_t(q)] = estEleve && A(eleve.Element);
        FFiltreEleve[size_t(q)] = estEleve ? uint8_t(eleve.Filtre) : KSansFiltre;
    }
    // Last, because special features go through AutoriseModification and AutoriseModificationSur,
    // which need the action tables.
    for (int f = 0; f < NombreFonctionnalites; ++f)
        FFonctionnalites[size_t(f)] = FonctionnaliteCalculee(uint8_t(f));
}

// True as soon as one of the three changes is allowed: DQ_Rencontre_AEuLieu, which has a
// modification rule only, can be edited with B(14) alone. The kinds named apart give what their
// rows in KActions give, without asking three times.
bool TDroitDeTav::AutoriseEdition(uint8_t AQuoi) {
    switch (AQuoi) {
    case DQ_SansDroit: return !EstEnConsultation();
    case DQ_NonGere: return false;
    case DQ_UtilisateursServeur: return !EstEnConsultation() && B(130);
    case DQ_UtilisateursBase: return !EstEnConsultation() && B(131);
    default:
        return AutoriseCreation(AQuoi) || AutoriseModification(AQuoi) || AutoriseSuppression(AQuoi);
    }
}

// An unknown number gives false. Plain rules go to Evaluer; the switch is reached only by the
// lines marked Special() in KFonctionnalites.
bool TDroitDeTav::FonctionnaliteCalculee(uint8_t AFonctionnalite) {
    if (AFonctionnalite >= NombreFonctionnalites) return false;
    const TRegle &r = KFonctionnalites[AFonctionnalite];
    if (r.Nature != nrSpecial) return Evaluer(r);
    switch (AFonctionnalite) {
    case 42:
    case 45:
        // B(19) is also the general modification rule of DQ_Rencontre_Place. A teacher without it
        // may still have the feature through B(26), the rule for placing his own meetings.
        return B(19) || (EstProfesseur() &&
                         AutoriseModificationSur(DQ_Rencontre_Place, FIndividuAuteur.Numero));
    // One right opens the feature and two others close it: with A(98) and B(94) both true the
    // answer is no.
    case 57: return A(98) && !B(87) && !B(94);
    case 74: return B(176) && !EstProfesseur();
    case 132:
        // No single pupil is in question, so NumeroToutesRessources is passed for the filter. A
        // user who is not a teacher gets the general modification right, B(168).
        return AutoriseModificationSur(DQ_Eleve_ChangerEleveDePartieNonGAEV,
                                       NumeroToutesRessources);
    case 133:
        return AutoriseModificationSur(DQ_Eleve_ChangerEleveDePartieGAEV, NumeroToutesRessources);
    case 134: return AutoriseModification(DQ_Parametre_TraitementsAuto);
    default: return false;
    }
}

// 0 means no team, and the callers test for it before using the number. One member is enough to
// probe the team's right, since RegleConsultationEquipePP answers by kind and not by number.
uint32_t TDroitDeTav::PremierEquipePP() const {
    const TypeEnsembleCardinal &e = FFiltrages[eGFA_MonEquipePedagogiquePP];
    return e.Count() > 0 ? e[0] : 0;
}

// Goes from pupil kinds to the teacher himself, then to the other teachers. For DQ_Eleve_Photo
// both the right and the pupils' filter have to agree, and the general right is not consulted here
// even if it is granted.
bool TDroitDeTav::ConsultationSurPourProfesseur(uint8_t AQuoi, uint32_t ANumero) const {
    if (AQuoi >= NombreDroitsQuoi) return false;
    // The pupil-related kinds follow the element and the filter alone.
    if (const uint8_t filtre = FFiltreEleve[AQuoi]; filtre != KSansFiltre)
        return FConsultationEleve[AQuoi] && DansFiltre(TypeGenreFiltrageAffichage(filtre), ANumero);
    // From here ANumero is taken as a teacher's number. For the pupil kinds above it was matched
    // against a filter of pupils, classes or groups, so this comparison has to come after them.
    if (ANumero == FIndividuAuteur.Numero) return FConsultationSurSoi[AQuoi];
    return ConsultationSurAutreProfesseur(AQuoi, ANumero);
}

bool TDroitDeTav::ConsultationSurAutreProfesseur(uint8_t AQuoi, uint32_t ANumero) const {
    // A colleague of his classes first.
    switch (AQuoi) {
    case DQ_Professeurs_Cours:
        // Not being a colleague does not refuse: the switch is left, and the team or the general
        // right still decides.
        if (A(169) && DansFiltre(eGFA_MesCollegues, ANumero)) return true;
        break;
    case DQ_Semaine_Professeur_Cours:
        if (B(220) && DansFiltre(eGFA_MesCollegues, ANumero)) return true;
        break;
    case DQ_Professeurs_Photo:
        if (A(154)) return true;
        break;
    default: break;
    }
    // For a member of the team this answer is final, even a refusal: the general right below is
    // not tried.
    if (FFiltrages[eGFA_MonEquipePedagogiquePP].Contains(ANumero))
        return FConsultationSurEquipePP[AQuoi];
    // A photo outside the team had its only chance with A(154) above, so the general right does
    // not count for it.
    return AQuoi != DQ_Professeurs_Photo && FActions[0][AQuoi];
}

// The teacher's own creation rules apply at number 0; with another number the general right
// answers. For instance, a teacher without A(32), the general rule for DQ_Professeurs_Indispo, may
// create his own unavailabilities through A(33).
bool TDroitDeTav::AutoriseCreationSur(uint8_t AQuoi, uint32_t ANumero) {
    const bool g = AutoriseCreation(AQuoi);
    if (ANumero != 0 || !EstProfesseur() || EstEnConsultation()) return g;
    if (EstRencontrePourSoi(AQuoi)) return B(12);
    switch (AQuoi) {
    case DQ_Professeurs_Indispo: return A(33);
    case DQ_Professeurs_Contrainte: return A(31);
    // B(170) also governs the modification and deletion of DQ_Semaine_Salle_MesCours, and B(213)
    // does the same for the materials, so a change of rule concerns the three methods together.
    case DQ_Semaine_Salle_Cours: return B(170);
    case DQ_Semaine_Materiel_Cours: return B(213);
    case DQ_Semaine_Memo_Cours: return B(186);
    default: return g;
    }
}

// The cases are taken in order: consultation mode, the kinds tied to pupils, no number or no
// teacher, another teacher, and last the teacher himself. His own rules replace the general right
// and do not add to it: with A(38) but not A(44), this method refuses him his own identity.
bool TDroitDeTav::AutoriseModificationSur(uint8_t AQuoi, uint32_t ANumero) {
    const bool g = AutoriseModification(AQuoi);
    if (EstEnConsultation()) return g;
    // Placed before the test on 0 because here ANumero is a pupil or NumeroToutesRessources: the
    // filter judges it, not a comparison with the teacher.
    if (EstChangementPartie(AQuoi)) {
        if (!EstProfesseur()) return g;
        switch (AQuoi) {
        // Modifying the photo is limited to eGFA_MesElevesPP, while consulting it uses the filter
        // eGFA_MesEleves.
        case DQ_Eleve_Photo: return A(160) && DansFiltre(eGFA_MesElevesPP, ANumero);
        case DQ_Eleve_ChangerEleveDePartieNonGAEV:
            return B(202) && DansFiltre(eGFA_MesEleves, ANumero);
        default: return B(203) && DansFiltre(eGFA_MesEleves, ANumero);
        }
    }
    if (ANumero == 0 || !EstProfesseur()) return g;
    // The memo is the one kind with a team rule for modification: for a member of the team, B(187)
    // replaces the general right B(185). For the other kinds and the other teachers g stands.
    if (ANumero != FIndividuAuteur.Numero)
        return AQuoi == DQ_Semaine_Memo_Cours &&
                       FFiltrages[eGFA_MonEquipePedagogiquePP].Contains(ANumero)
                   ? B(187)
                   : g;
    switch (AQuoi) {
    case DQ_Rencontre: return B(20);
    case DQ_Rencontre_IndispoProfesseur: return B(22);
    case DQ_Rencontre_IndispoParent: return B(24);
    case DQ_Rencontre_Place: return B(26);
    case DQ_Rencontre_Duree: return B(27);
    case DQ_Rencontre_Salle: return B(28);
    case DQ_Rencontre_AEuLieu: return B(231);
    case DQ_Rencontre_Caracteristique: return B(21);
    // B(17) and B(18) are also what mask 1 holds, so the wishes taken as a whole follow the
    // general rule here, while the two separate kinds below have rights of their own, B(25) and
    // B(23).
    case DQ_Rencontre_Desiderata: return B(17) || B(18);
    case DQ_Rencontre_DesiderataParent: return B(25);
    case DQ_Rencontre_DesiderataProfesseur: return B(23);
    case DQ_Professeurs_Identite:
    case DQ_Professeurs_Photo: return A(44);
    case DQ_Professeurs_InfoProfessionnel: return A(45);
    case DQ_Professeurs_Contrainte: return A(42);
    case DQ_Professeurs_Indispo: return A(43);
    case DQ_Professeurs_Caracteristique:
    case DQ_Professeurs_CaracteristiqueEtConseil: return A(41);
    case DQ_Login: return B(134);
    case DQ_MDP: return B(137);
    // The MesCours kinds have Non() throughout KActions, so a yes for their modification comes
    // from this switch, for the teacher's own number.
    case DQ_Semaine_Salle_MesCours: return B(170);
    case DQ_Semaine_Materiel_MesCours: return B(213);
    case DQ_Semaine_Place_MesCours: return B(225);
    case DQ_Semaine_Professeur_MesCours: return B(224);
    case DQ_Semaine_Matiere_MesCours: return B(229);
    case DQ_Semaine_Memo_Cours: return B(186);
    case DQ_Semaine_Scission_MesCours: return B(230);
    default: return g;
    }
}

// Besides the meetings, only rooms, materials and memos have a deletion rule of their own; to
// delete his unavailabilities a teacher needs the general A(46).
bool TDroitDeTav::AutoriseSuppressionSur(uint8_t AQuoi, uint32_t ANumero) {
    const bool g = AutoriseSuppression(AQuoi);
    if (EstEnConsultation() || !EstLeProfesseur(ANumero)) return g;
    if (EstRencontrePourSoi(AQuoi)) return B(30);
    switch (AQuoi) {
    case DQ_Semaine_Salle_MesCours: return B(170);
    case DQ_Semaine_Materiel_MesCours: return B(213);
    case DQ_Semaine_Memo_Cours: return B(186);
    default: return g;
    }
}

// ANumero is read in two ways: creation has its own rules at 0, modification at the teacher's own
// number. AutoriseActionPourSoi therefore asks with both.
bool TDroitDeTav::AutoriseEditionSur(uint8_t AQuoi, uint32_t ANumero) {
    return AutoriseCreationSur(AQuoi, ANumero) || AutoriseModificationSur(AQuoi, ANumero) ||
           AutoriseSuppressionSur(AQuoi, ANumero);
}

// A single entry for callers that hold the action as a number. An action outside the five listed
// answers true without reading a right.
bool TDroitDeTav::AutoriseActionSur(uint8_t AAction, uint8_t AQuoi, uint32_t ANumero) {
    switch (AAction) {
    case ADr_Consultation: return AutoriseConsultationSur(AQuoi, ANumero);
    case ADr_Modification: return AutoriseModificationSur(AQuoi, ANumero);
    case ADr_Creation: return AutoriseCreationSur(AQuoi, ANumero);
    case ADr_Suppression: return AutoriseSuppressionSur(AQuoi, ANumero);
    case ADr_Edition: return AutoriseEditionSur(AQuoi, ANumero);
    default: return true;
    }
}

// Looks for one resource on which the action is allowed: the general right, then the teacher's own
// number, then the first member of his team. For a user who is not a teacher, t is 0.
bool TDroitDeTav::AutoriseActionPourSoi(uint8_t AAction, uint8_t AQuoi) {
    const uint32_t t = FIndividuAuteur.Genre == GIA_Professeur ? FIndividuAuteur.Numero : 0;
    const uint32_t pp = PremierEquipePP();
    TRegleEleve eleve;
    switch (AAction) {
    case ADr_Consultation:
        if (AutoriseConsultation(AQuoi)) return true;
        // A teacher's number would be mistaken for a pupil or a class, so these kinds are asked
        // once, for all resources, and the answer is final.
        if (RegleEleve(AQuoi, eleve)) return AutoriseConsultationSur(AQuoi, NumeroToutesRessources);
        if (AutoriseConsultationSur(AQuoi, t)) return true;
        if (pp != 0 && AutoriseConsultationSur(AQuoi, pp)) return true;
        // These are the kinds for which ConsultationSurAutreProfesseur looks beyond the team, by
        // the colleagues' filter or by A(154); asking for the teacher himself and one team member
        // could miss such a right.
        return EstProfesseur() &&
               (AQuoi == DQ_Professeurs_Cours || AQuoi == DQ_Professeurs_Photo ||
                AQuoi == DQ_Semaine_Professeur_Cours) &&
               AutoriseConsultationSur(AQuoi, NumeroToutesRessources);
    case ADr_Modification:
        if (AutoriseModification(AQuoi)) return true;
        // Has to precede the RegleEleve test: DQ_Eleve_Photo belongs to both, and would otherwise
        // be refused although a teacher can modify it through A(160).
        if (EstChangementPartie(AQuoi))
            return AutoriseModificationSur(AQuoi, NumeroToutesRessources);
        // The remaining pupil kinds have no modification rule for a teacher beyond the general
        // right, which was just refused.
        if (RegleEleve(AQuoi, eleve)) return false;
        if (AutoriseModificationSur(AQuoi, t)) return true;
        return pp != 0 && AutoriseModificationSur(AQuoi, pp);
    case ADr_Creation:
    case ADr_Suppression:
    case ADr_Edition:
        // With DQ_Professeurs_Indispo and a teacher holding A(33) but not A(32), creation passes
        // on this first question; asked with his own number it would meet the general right and
        // fail.
        if (AutoriseActionSur(AAction, AQuoi, 0)) return true;
        if (AutoriseActionSur(AAction, AQuoi, t)) return true;
        return pp != 0 && AutoriseActionSur(AAction, AQuoi, pp);
    default: return true;
    }
}

// Mode 1 and the other modes read B(94) differently. Outside mode 1 it makes the answer false,
// with both bounds left at 62; in mode 1 it leads to the default bounds, unless B(180) is true as
// well.
bool TDroitDeTav::GetBornesCyclesModifiables(uint8_t AMode, uint32_t &APremier,
                                             uint32_t &ADernier) {
    APremier = 62;
    ADernier = 62;
    const TypeDroitsFonctionnels &d = FDroits;
    if (AMode != 1) {
        if (B(94)) return false;
        APremier = d.NbAvant;
        ADernier = d.NbApres;
        return true;
    }
    if (B(94)) {
        if (B(180)) return false;
        APremier = d.NbAvantDefaut;
        ADernier = d.NbApresDefaut;
        return true;
    }
    // False comes back here with NbAvant and NbApres in the bounds, not 62, so the result and the
    // bounds have to be read separately.
    if (B(180)) {
        APremier = d.NbAvant;
        ADernier = d.NbApres;
        return false;
    }
    // With B(94) and B(180) both false, each side takes the tighter of its two limits: with
    // NbAvantDefaut 2, NbAvant 4, NbApresDefaut 6 and NbApres 3, the bounds are 2 and 3.
    APremier = std::min(d.NbAvantDefaut, d.NbAvant);
    ADernier = std::min(d.NbApresDefaut, d.NbApres);
    return true;
}

// Says whether a list has to be narrowed to the teacher's own resources. Without an extension the
// answer is yes for a teacher. With one of the two course extensions, the kinds listed below are
// narrowed only while the general consultation right is missing: a teacher who may consult all
// classes needs no filter on his own.
bool TDroitDeTav::AvecFiltrage(uint8_t AGenre, TypeExtensionFiltrageAffichage AExtension) {
    if (AGenre >= NombreGenresFiltrageAffichage || !EstProfesseur()) return false;
    if (AExtension == eEFA_Aucune) return true;
    if (AExtension != eEFA_PourTavsAnnuel && AExtension != eEFA_PourTavsSemaine) return false;
    const bool annuel = AExtension == eEFA_PourTavsAnnuel;
    switch (AGenre) {
    case eGFA_MonEquipePedagogiquePP:
    case eGFA_MesCollegues:
        return !AutoriseConsultation(annuel ? DQ_Professeurs_Cours : DQ_Semaine_Professeur_Cours);
    case eGFA_MesClasses:
    case eGFA_MesGroupes:
        return !AutoriseConsultation(annuel ? DQ_Classe_Tav : DQ_Semaine_Classe_Cours);
    case eGFA_MesEleves:
    case eGFA_MesElevesPP:
        return !AutoriseConsultation(annuel ? DQ_Eleve_Tav : DQ_Semaine_Classe_Cours);
    default: return true;
    }
}

bool TDroitDeTav::GetListeFiltrage(uint8_t AGenre, TCardinalDynArray &AListe,
                                   TypeExtensionFiltrageAffichage AExtension) {
    // Emptied before the test, so a false result goes with an empty list and not with the caller's
    // former numbers.
    AListe.clear();
    // True with an empty list is a different answer: the filter applies and lets nothing through.
    if (!AvecFiltrage(AGenre, AExtension)) return false;
    const TypeEnsembleCardinal &e = FFiltrages[AGenre];
    AListe.reserve(e.Count());
    for (int32_t i = 0; i < e.Count(); ++i) AListe.append(e[i]);
    return true;
}

// Tests membership alone: unlike GetListeFiltrage it does not ask whether the filter is needed, so
// it can be true where no narrowing applies.
bool TDroitDeTav::EstDansFiltrage(uint8_t AGenre, uint32_t ANumero) {
    return AGenre < NombreGenresFiltrageAffichage && EstProfesseur() &&
           FFiltrages[AGenre].Contains(ANumero);
}

// Keeps the numbers that may be consulted for at least one of the kinds; with no valid kind the
// result is empty. AResultat is touched only once ANumeros has been read through, so the span may
// view the same array.
void TDroitDeTav::NumerosAutorisesEnConsultation(TCardinalDynArray &AResultat,
                                                 std::span<const uint32_t> ANumeros,
                                                 std::span<const uint8_t> AQuoi) {
    TypeEnsembleCardinal r;
    // One array serves twice: first as a flag for each kind, then as the packed list of the kinds
    // asked. Kinds 3, 0 and 3 set flags 0 and 3, then leave 0 and 3 in the first two places with n
    // at 2, so a repeated kind is tested once.
    std::array<uint8_t, NombreDroitsQuoi> quoi{};
    int n = 0;
    for (uint8_t q : AQuoi)
        if (q < NombreDroitsQuoi) quoi[q] = 1;
    // Packing in place works because n never passes q: a place is overwritten only once its flag
    // has been read.
    for (int q = 0; q < NombreDroitsQuoi; ++q)
        if (quoi[q]) quoi[n++] = uint8_t(q);
    for (uint32_t numero : ANumeros)
        for (int i = 0; i < n; ++i)
            if (AutoriseConsultationSur(quoi[i], numero)) {
                r.Add(numero);
                break;
            }
    AResultat.clear();
    AResultat.reserve(r.Count());
    for (int32_t i = 0; i < r.Count(); ++i) AResultat.append(r[i]);
}

// APour is filled even when the result is false. A principal numbered 0 is refused, and the
// supervisor is left out only at the caller's request.
bool TDroitDeTav::GetPourPrincipal(TypePrecisionDroitPour &APour, bool AHorsSuperviseur) {
    APour = FPourPrincipal;
    if (FPourPrincipal.NumeroPour == 0) return false;
    return !(AHorsSuperviseur && FEstLoginSuperviseur);
}

// Genre 0 asks for the teacher himself, a number of 0 standing for whichever teacher is connected;
// 2 asks for an administrator of the current data server, and 3 for the same outside consultation
// mode. Another genre is refused.
bool TDroitDeTav::AutoriseSurIndividuVUZ(uint8_t AGenre, uint32_t ANumero) {
    switch (AGenre) {
    case 0: return EstProfesseur() && (ANumero == 0 || ANumero == FIndividuAuteur.Numero);
    case 2: {
        // The supervisor passes without the connected-user manager, which other users depend on:
        // with no manager registered or no servers table, they are refused.
        if (FEstLoginSuperviseur) return true;
        if (EstProfesseur() || FEstInvite) return false;
        TPtr<IGestionUtilisateurConnecte> gestion;
        const TXiServeurDonnees *serveurs = DonnerTableServeursDonnees();
        return TryGetExtension<IGestionUtilisateurConnecte>(gestion) && serveurs &&
               gestion->EstAdministrateurSurServeurDonnees(
                   serveurs->GetNumeroServeurDonneesCourant());
    }
    case 3: return AutoriseSurIndividuVUZ(2, 0) && !EstEnConsultation();
    default: return false;
    }
}

namespace {
// The VUZ kinds whose per-resource consultation asks for any resource.
constexpr bool EstEleveVUZ(uint8_t AQuoi) {
    switch (AQuoi) {
    case DQs_Responsable_Identite:
    case DQs_Eleves_Identite:
    case DQs_Eleves_Photo:
    case DQs_Eleves_Scolarite:
    case DQs_Eleves_ScolariteAnneeEnCours:
    case DQs_Eleves_MDPLogin:
    case DQs_Eleves_Attestations: return true;
    default: return false;
    }
}
} // namespace

// Follows the path of AutoriseActionPourSoi with the VUZ kinds. Some kinds are answered only per
// resource: DQs_Professeurs_Identite is refused by AutoriseConsultationVUZ and gets its answer
// with the teacher's number. An action other than consultation or modification answers true
// without any question.
bool TDroitDeTav::AutoriseActionPourSoiVUZ(uint8_t AAction, uint8_t AQuoi) {
    const uint32_t t = GetNumeroProfesseur();
    const uint32_t pp = PremierEquipePP();
    switch (AAction) {
    case ADr_Consultation:
        if (AutoriseConsultationVUZ(AQuoi)) return true;
        if (EstEleveVUZ(AQuoi)) return AutoriseConsultationSurVUZ(AQuoi, NumeroToutesRessources);
        if (AutoriseConsultationSurVUZ(AQuoi, t)) return true;
        if (pp != 0 && AutoriseConsultationSurVUZ(AQuoi, pp)) return true;
        return EstProfesseur() && AQuoi == DQs_Professeurs_Photo &&
               AutoriseConsultationSurVUZ(AQuoi, NumeroToutesRessources);
    case ADr_Modification:
        if (AutoriseModificationVUZ(AQuoi)) return true;
        // The counterpart of EstChangementPartie in the VUZ kinds: a change to one concerns the
        // other.
        if (AQuoi == DQs_Eleves_Photo || AQuoi == DQs_Eleves_ChangerEleveDePartieNonGAEV ||
            AQuoi == DQs_Eleves_ChangerEleveDePartieGAEV)
            return AutoriseModificationSurVUZ(AQuoi, NumeroToutesRessources);
        if (AutoriseModificationSurVUZ(AQuoi, t)) return true;
        return pp != 0 && AutoriseModificationSurVUZ(AQuoi, pp);
    default: return true;
    }
}

// Translates a VUZ kind into a kind of KActions. Several borrow the right of another:
// DQs_CommentaireBase follows DQ_Parametre, DQs_Personnel_Photo the staff identity,
// DQs_Eleves_Attestations the current year's schooling. A kind not listed is refused, among them
// the teachers' kinds other than the photo, which need a number.
bool TDroitDeTav::AutoriseConsultationVUZ(uint8_t AQuoi) {
    switch (AQuoi) {
    case DQs_SansDroit: return AutoriseConsultation(DQ_SansDroit);
    case DQs_NonGere: return AutoriseConsultation(DQ_NonGere);
    case DQs_Parametre: return AutoriseConsultation(DQ_Parametre);
    case DQs_Parametre_AnneeScolaire: return AutoriseConsultation(DQ_Parametre_AnneeScolaire);
    case DQs_Parametre_Horaire: return AutoriseConsultation(DQ_Parametre_Horaire);
    case DQs_Parametre_MiJournee: return AutoriseConsultation(DQ_Parametre_MiJournee);
    case DQs_CommentaireBase: return AutoriseConsultation(DQ_Parametre);
    case DQs_Matiere: return AutoriseConsultation(DQ_Matiere);
    case DQs_Professeurs_Photo: return AutoriseConsultation(DQ_Professeurs_Photo);
    case DQs_Personnel_Identite: return AutoriseConsultation(DQ_Personnel_Identite);
    case DQs_Personnel_Photo: return AutoriseConsultation(DQ_Personnel_Identite);
    case DQs_Responsable_Identite: return AutoriseConsultation(DQ_Responsable_Identite);
    case DQs_Eleves: return AutoriseConsultation(DQ_Eleve);
    case DQs_Eleves_Identite: return AutoriseConsultation(DQ_Eleve_Identite);
    case DQs_Eleves_Photo: return AutoriseConsultation(DQ_Eleve_Photo);
    case DQs_Eleves_Affectation: return AutoriseConsultation(DQ_Eleve_Affectation);
    case DQs_Eleves_Scolarite: return AutoriseConsultation(DQ_Eleve_Scolarite);
    case DQs_Eleves_ScolariteAnneeEnCours:
        return AutoriseConsultation(DQ_Eleve_ScolariteAnneeEnCours);
    case DQs_Eleves_MDPLogin: return AutoriseConsultation(DQ_Eleve_MDPLogin);
    case DQs_Eleves_Attestations: return AutoriseConsultation(DQ_Eleve_ScolariteAnneeEnCours);
    case DQs_Eleves_ProjetAccompagement:
        // Two conditions have to hold, the schooling right and the effective administration
        // status; the confidential details below ask for the status alone.
        return (AutoriseConsultation(DQ_Eleve_ScolariteAnneeEnCours) &&
                EstAdministrationEffective());
    case DQs_Eleves_PA_InfosConfidentiels: return EstAdministrationEffective();
    case DQs_UtilisateursServeur: return AutoriseConsultation(DQ_UtilisateursServeur);
    default: return false;
    }
}

// Kinds tied to a teacher or a pupil mostly pass ANumero on to AutoriseConsultationSur; the
// settings, the subjects and the staff photo ignore it and give the general answer. DQs_Eleves,
// DQs_Eleves_Affectation and DQs_Personnel_Identite are answered by the general method only.
bool TDroitDeTav::AutoriseConsultationSurVUZ(uint8_t AQuoi, uint32_t ANumero) {
    switch (AQuoi) {
    case DQs_SansDroit: return AutoriseConsultation(DQ_SansDroit);
    case DQs_NonGere: return AutoriseConsultation(DQ_NonGere);
    case DQs_Parametre: return AutoriseConsultation(DQ_Parametre);
    case DQs_Parametre_AnneeScolaire: return AutoriseConsultation(DQ_Parametre_AnneeScolaire);
    case DQs_Parametre_Horaire: return AutoriseConsultation(DQ_Parametre_Horaire);
    case DQs_Parametre_MiJournee: return AutoriseConsultation(DQ_Parametre_MiJournee);
    case DQs_CommentaireBase: return AutoriseConsultation(DQ_Parametre);
    case DQs_Matiere: return AutoriseConsultation(DQ_Matiere);
    case DQs_Professeurs_Identite: return AutoriseConsultationSur(DQ_Professeurs_Identite, ANumero);
    case DQs_Professeurs_Photo: return AutoriseConsultationSur(DQ_Professeurs_Photo, ANumero);
    case DQs_Professeurs_Caracteristique:
        return AutoriseConsultationSur(DQ_Professeurs_Caracteristique, ANumero);
    case DQs_Professeurs_InfoProfessionnel:
        return AutoriseConsultationSur(DQ_Professeurs_InfoProfessionnel, ANumero);
    case DQs_Login: return AutoriseConsultationSur(DQ_Login, ANumero);
    case DQs_MDP: return AutoriseConsultationSur(DQ_MDP, ANumero);
    case DQs_AffectionProfilProfesseur:
        return AutoriseConsultationSur(DQ_AffectionProfilProfesseur, ANumero);
    case DQs_Personnel_Photo: return AutoriseConsultation(DQ_Personnel_Identite);
    case DQs_Responsable_Identite: return AutoriseConsultationSur(DQ_Responsable_Identite, ANumero);
    case DQs_Eleves_Identite: return AutoriseConsultationSur(DQ_Eleve_Identite, ANumero);
    case DQs_Eleves_Photo: return AutoriseConsultationSur(DQ_Eleve_Photo, ANumero);
    case DQs_Eleves_Scolarite: return AutoriseConsultationSur(DQ_Eleve_Scolarite, ANumero);
    case DQs_Eleves_ScolariteAnneeEnCours:
        return AutoriseConsultationSur(DQ_Eleve_ScolariteAnneeEnCours, ANumero);
    case DQs_Eleves_MDPLogin: return AutoriseConsultationSur(DQ_Eleve_MDPLogin, ANumero);
    case DQs_Eleves_Attestations:
        return AutoriseConsultationSur(DQ_Eleve_ScolariteAnneeEnCours, ANumero);
    case DQs_Eleves_ProjetAccompagement:
        return (AutoriseConsultation(DQ_Eleve_ScolariteAnneeEnCours) &&
                EstAdministrationEffective());
    case DQs_Eleves_ProjetAccompagementExt: return ProjetEleveConsultable(ANumero);
    case DQs_Eleves_PA_InfosConfidentiels: return EstAdministrationEffective();
    case DQs_Cours_Precision: return AutoriseConsultation(DQ_Cours_Precision);
    case DQs_UtilisateursServeur: return AutoriseConsultation(DQ_UtilisateursServeur);
    default: return false;
    }
}

bool TDroitDeTav::AutoriseCreationVUZ(uint8_t AQuoi) {
    switch (AQuoi) {
    case DQs_SansDroit: return AutoriseCreation(DQ_SansDroit);
    case DQs_NonGere: return AutoriseCreation(DQ_NonGere);
    case DQs_Parametre: return AutoriseCreation(DQ_Parametre);
    // Reading the base comment follows DQ_Parametre, but creating it takes an administrator of the
    // current data server, outside consultation mode.
    case DQs_CommentaireBase: return AutoriseSurIndividuVUZ(3, 0);
    case DQs_Matiere: return AutoriseCreation(DQ_Matiere);
    case DQs_Responsable: return AutoriseCreation(DQ_Responsable);
    case DQs_Cours_Precision: return AutoriseCreation(DQ_Cours_Precision);
    case DQs_UtilisateursServeur: return AutoriseCreation(DQ_UtilisateursServeur);
    default: return false;
    }
}

// Covers more kinds than creation and borrows further: DQs_Classe_EquipePedagogique follows
// DQ_Classe, and DQs_Responsable_MDPLogin follows DQ_Responsable_Identite.
bool TDroitDeTav::AutoriseModificationVUZ(uint8_t AQuoi) {
    switch (AQuoi) {
    case DQs_SansDroit: return AutoriseModification(DQ_SansDroit);
    case DQs_NonGere: return AutoriseModification(DQ_NonGere);
    case DQs_Parametre: return AutoriseModification(DQ_Parametre);
    case DQs_Parametre_Identite: return AutoriseModification(DQ_Parametre_Identite);
    case DQs_Parametre_AnneeScolaire: return AutoriseModification(DQ_Parametre_AnneeScolaire);
    case DQs_Parametre_Horaire: return AutoriseModification(DQ_Parametre_Horaire);
    case DQs_Parametre_MiJournee: return AutoriseModification(DQ_Parametre_MiJournee);
    case DQs_Parametre_SauvegardeArchivage:
        return AutoriseModification(DQ_Parametre_SauvegardeArchivage);
    case DQs_CommentaireBase: return AutoriseSurIndividuVUZ(3, 0);
    case DQs_Matiere: return AutoriseModification(DQ_Matiere);
    case DQs_Classe_EquipePedagogique: return AutoriseModification(DQ_Classe);
    case DQs_Professeurs_Photo: return AutoriseModification(DQ_Professeurs_Photo);
    case DQs_Personnel_Identite: return AutoriseModification(DQ_Personnel_Identite);
    case DQs_Personnel_Photo: return AutoriseModification(DQ_Personnel_Identite);
    case DQs_Responsable_Identite: return AutoriseModification(DQ_Responsable_Identite);
    case DQs_Responsable_MDPLogin: return AutoriseModification(DQ_Responsable_Identite);
    case DQs_Eleves_Identite: return AutoriseModification(DQ_Eleve_Identite);
    case DQs_Eleves_Photo: return AutoriseModification(DQ_Eleve_Photo);
    case DQs_Eleves_Affectation: return AutoriseModification(DQ_Eleve_Affectation);
    case DQs_Eleves_Scolarite: return AutoriseModification(DQ_Eleve_Scolarite);
    case DQs_Eleves_ScolariteAnneeEnCours:
        return AutoriseModification(DQ_Eleve_ScolariteAnneeEnCours);
    case DQs_Eleves_MDPLogin: return AutoriseModification(DQ_Eleve_MDPLogin);
    case DQs_Eleves_Attestations: return AutoriseModification(DQ_Eleve_ScolariteAnneeEnCours);
    // Goes through the feature because the action table knows only B(168) for this kind: feature
    // 132 gives a teacher the answer of B(202) and his pupils' filter instead.
    case DQs_Eleves_ChangerEleveDePartieNonGAEV: return AutoriseFonctionnalite(132);
    case DQs_Eleves_ChangerEleveDePartieGAEV: return AutoriseFonctionnalite(133);
    case DQs_Eleves_ProjetAccompagement:
        return (AutoriseModification(DQ_Eleve_ScolariteAnneeEnCours) &&
                EstAdministrationEffective());
    case DQs_Cours_Precision: return AutoriseModification(DQ_Cours_Precision);
    case DQs_UtilisateursServeur: return AutoriseModification(DQ_UtilisateursServeur);
    default: return false;
    }
}

// ANumero counts for the teachers' kinds, the logins, the passwords, the profile assignment, the
// pupil photo and the two changes of part. A pupil's identity or DQs_Eleves_MDPLogin takes the
// general right whatever the number.
bool TDroitDeTav::AutoriseModificationSurVUZ(uint8_t AQuoi, uint32_t ANumero) {
    switch (AQuoi) {
    case DQs_SansDroit: return AutoriseModification(DQ_SansDroit);
    case DQs_NonGere: return AutoriseModification(DQ_NonGere);
    case DQs_Parametre: return AutoriseModification(DQ_Parametre);
    case DQs_Parametre_AnneeScolaire: return AutoriseModification(DQ_Parametre_AnneeScolaire);
    case DQs_Parametre_Horaire: return AutoriseModification(DQ_Parametre_Horaire);
    case DQs_Parametre_MiJournee: return AutoriseModification(DQ_Parametre_MiJournee);
    case DQs_CommentaireBase: return AutoriseSurIndividuVUZ(3, 0);
    case DQs_Professeurs_Identite: return AutoriseModificationSur(DQ_Professeurs_Identite, ANumero);
    case DQs_Professeurs_Photo: return AutoriseModificationSur(DQ_Professeurs_Photo, ANumero);
    case DQs_Professeurs_Caracteristique:
        return AutoriseModificationSur(DQ_Professeurs_Caracteristique, ANumero);
    case DQs_Professeurs_InfoProfessionnel:
        return AutoriseModificationSur(DQ_Professeurs_InfoProfessionnel, ANumero);
    case DQs_Login: return AutoriseModificationSur(DQ_Login, ANumero);
    case DQs_MDP: return AutoriseModificationSur(DQ_MDP, ANumero);
    case DQs_AffectionProfilProfesseur:
        return AutoriseModificationSur(DQ_AffectionProfilProfesseur, ANumero);
    case DQs_Eleves_Identite: return AutoriseModification(DQ_Eleve_Identite);
    case DQs_Eleves_Photo: return AutoriseModificationSur(DQ_Eleve_Photo, ANumero);
    case DQs_Eleves_MDPLogin: return AutoriseModification(DQ_Eleve_MDPLogin);
    case DQs_Eleves_Attestations: return AutoriseModification(DQ_Eleve_ScolariteAnneeEnCours);
    case DQs_Eleves_ChangerEleveDePartieNonGAEV:
        return AutoriseModificationSur(DQ_Eleve_ChangerEleveDePartieNonGAEV, ANumero);
    case DQs_Eleves_ChangerEleveDePartieGAEV:
        return AutoriseModificationSur(DQ_Eleve_ChangerEleveDePartieGAEV, ANumero);
    case DQs_Eleves_ProjetAccompagement:
        return (AutoriseModification(DQ_Eleve_ScolariteAnneeEnCours) &&
                EstAdministrationEffective());
    case DQs_Cours_Precision: return AutoriseModification(DQ_Cours_Precision);
    case DQs_UtilisateursServeur: return AutoriseModification(DQ_UtilisateursServeur);
    default: return false;
    }
}

// Lists the same kinds as AutoriseCreationVUZ with the same translations, so the two are to be
// kept in step.
bool TDroitDeTav::AutoriseSuppressionVUZ(uint8_t AQuoi) {
    switch (AQuoi) {
    case DQs_SansDroit: return AutoriseSuppression(DQ_SansDroit);
    case DQs_NonGere: return AutoriseSuppression(DQ_NonGere);
    case DQs_Parametre: return AutoriseSuppression(DQ_Parametre);
    case DQs_CommentaireBase: return AutoriseSurIndividuVUZ(3, 0);
    case DQs_Matiere: return AutoriseSuppression(DQ_Matiere);
    case DQs_Responsable: return AutoriseSuppression(DQ_Responsable);
    case DQs_Cours_Precision: return AutoriseSuppression(DQ_Cours_Precision);
    case DQs_UtilisateursServeur: return AutoriseSuppression(DQ_UtilisateursServeur);
    default: return false;
    }
}

// Leads from a kind to a feature number, so the rule is found in two steps: DQs_Parametre gives
// feature 62, which KFonctionnalites sets to B(151). Two kinds ask for the modification of the
// weekly room and material courses instead, and DQs_Responsable_MDPLogin is granted without
// reading a right.
bool TDroitDeTav::AutoriseFonctionnaliteVUZ(uint8_t AQuoi) {
    switch (AQuoi) {
    case DQs_SansDroit: return true;
    case DQs_Parametre: return AutoriseFonctionnalite(62);
    case DQs_Parametre_Identite: return AutoriseFonctionnalite(67);
    case DQs_Parametre_AnneeScolaire: return AutoriseFonctionnalite(63);
    case DQs_Parametre_Horaire: return AutoriseFonctionnalite(68);
    case DQs_Parametre_MiJournee: return AutoriseFonctionnalite(64);
    case DQs_Parametre_SauvegardeArchivage: return AutoriseFonctionnalite(65);
    case DQs_CommentaireBase: return AutoriseFonctionnalite(69);
    case DQs_Matiere: return AutoriseFonctionnalite(70);
    case DQs_Professeurs_Identite: return AutoriseFonctionnalite(47);
    case DQs_Professeurs_Photo: return AutoriseFonctionnalite(48);
    case DQs_Professeurs_Caracteristique: return AutoriseFonctionnalite(49);
    case DQs_Professeurs_InfoProfessionnel: return AutoriseFonctionnalite(20);
    case DQs_Login: return AutoriseFonctionnalite(2);
    case DQs_MDP: return AutoriseFonctionnalite(3);
    case DQs_AffectionProfilProfesseur: return AutoriseFonctionnalite(117);
    case DQs_Personnel_Identite: return AutoriseFonctionnalite(132);
    case DQs_Personnel_Photo: return AutoriseFonctionnalite(133);
    case DQs_Responsable: return AutoriseFonctionnalite(134);
    case DQs_Responsable_Identite: return AutoriseFonctionnalite(22);
    case DQs_Responsable_MDPLogin: return true;
    case DQs_Eleves: return AutoriseFonctionnalite(130);
    case DQs_Eleves_Identite: return AutoriseFonctionnalite(131);
    case DQs_Eleves_Affectation: return AutoriseModification(DQ_Semaine_Salle_Cours);
    case DQs_Eleves_Scolarite: return AutoriseModification(DQ_Semaine_Materiel_Cours);
    case DQs_Eleves_ScolariteAnneeEnCours: return AutoriseFonctionnalite(131);
    case DQs_Eleves_MDPLogin: return AutoriseFonctionnalite(123);
    case DQs_Eleves_Attestations: return AutoriseFonctionnalite(124);
    case DQs_Eleves_ChangerEleveDePartieNonGAEV: return AutoriseFonctionnalite(126);
    case DQs_Eleves_ChangerEleveDePartieGAEV: return AutoriseFonctionnalite(138);
    case DQs_Eleves_ProjetAccompagement: return AutoriseFonctionnalite(127);
    case DQs_Eleves_ProjetAccompagementExt: return AutoriseFonctionnalite(125);
    case DQs_Eleves_PA_InfosConfidentiels: return AutoriseFonctionnalite(7);
    case DQs_Eleves_AllergiesConfidentielles: return AutoriseFonctionnalite(16);
    // The action is passed as the number 0, so renumbering the ADr_ actions could change this
    // answer.
    case DQs_Cours_Precision: return AutoriseActionPourSoiVUZ(0, DQs_Eleves_Identite);
    default: return false;
    }
}
