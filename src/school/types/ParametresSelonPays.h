#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/numerique/Duree.h"
#include "core/serialisation/InfoType.h"
#include "core/systeme/ProduitOrlek.h"
#include "school/types/DemiJournee.h"
#include "school/types/GenreNotation.h"
#include "school/types/Note.h"
#include "school/types/OptionsCalcul.h"

#include <QString>

#include <array>
#include <cstdint>

// How weeks form cycles: the week itself, or a run of working days that counts the public
// holidays or skips them.
enum TypeModeGrillesTav : uint8_t {
    TMG_CycleHebdomadaire,
    TMG_CycleAvecferies,
    TMG_CycleSansFeries
};
TAV_INFO_TYPE_ENUMERATION(TypeModeGrillesTav, u"TMG_CycleHebdomadaire", u"TMG_CycleAvecferies",
                          u"TMG_CycleSansFeries")

// A day position of the week, 0 to 6, counted from the grid's first day of the week.
using TypeIndiceJoursOuvres = int32_t;
// The working-day flag of each day position.
using TypeJoursOuvres = std::array<bool, 7>;

enum TypeOrigineCreationNiveau : uint8_t {
    OCN_Utilisateur,
    OCN_Pre_6EME,
    OCN_Pre_5EME,
    OCN_Pre_4EME,
    OCN_Pre_3EME,
    OCN_Pre_2ND,
    OCN_Pre_1ERE,
    OCN_Pre_TERMINALE,
    OCN_Pre_ULIS,
    OCN_Pre_CAP1,
    OCN_Pre_CAP2,
    OCN_Util_NonDesigne,
    OCN_Pre_CP,
    OCN_Pre_CE1,
    OCN_Pre_CE2,
    OCN_Pre_CM1,
    OCN_Pre_CM2,
};
using TypeOriginesCreationNiveau =
    TEnsembleDe<TypeOrigineCreationNiveau, OCN_Utilisateur, OCN_Pre_CM2>;

struct TypeOptionsSecondairesEtalementCours {
    int32_t Regroupement = 0;
    int32_t JourneeLibre = 0;
    bool EtatCoche = false;
};

// The first values of a new base that depend on its country of distribution.
struct TypeParametresSelonPays {
    uint32_t PlacesParSequenceDef = 0;
    uint32_t SequencesParJourDef = 0;
    bool RegrouperAutourDemiPensionDef = false;
    bool CompterTrousAutourDPProfDef = false;
    bool CompterTrousAutourDPClasseDef = false;
    bool EtalerCoursSurSemaineDef = false;
    TypeOptions OptionsCalculDef{};
    int32_t TailleNumeroNationalEleve = 0;
    TypeDuree QuotiteProfesseurParDefautDef;
    int32_t NombreSemainesParDefaut = 0;
    TypeDemiJoursLibres JoursLibresDef;
    bool VerrouillageActifDef = false;
    int32_t NbCyclesT1 = 0;
    int32_t NbCyclesT2 = 0;
    int32_t NbCyclesS1 = 0;
    QString IndicatifTelephoniqueDef;
    QString MasqueTelephoniqueDef;
    TypeOptionsSecondairesEtalementCours OptionsSecondairesEtalementCours;
    bool TravailEnCyclePossible = false;
    TypeNote BaremeNotationParDefaut = 0;
    TypeNote NoteSeuilParDefaut = 0;
    TypeGenreNotation NotationParDefaut = TypeGenreNotation::Aucun;
    TypeOriginesCreationNiveau NiveauxParDefaut;
    bool AutoriserSaisieAbsencesOuvertes = false;
    bool ReglementAbsencesEtRetardsAuto = false;
    bool GestionEntrepriseParDefaut = false;
    bool ConvocationAutomatiqueSurAbsence = false;
    bool ConvocationAutomatiqueSurAbsencePourTousLesCours = false;
    bool GestionGAEVDansDorvane = false;
    bool AfficherMoyenneAnnuelleDesServices = false;
    bool ImprimerMoyenneGenerale = false;
    bool VerrouillerCDTVises = false;
    int32_t TailleMaxDocJointEtablissement = 0;
    bool AutorisationProfASupprimerAbsenceVS = false;
    int32_t DureeDAlerteMemoEleve = 0;
    bool ReglerAdminAbsDElevesSortis = false;
    bool EcreterPonderation = false;
    bool GestionIntendanceParDefaut = false;

    // Every field zero, false or empty.
    void Init() { *this = TypeParametresSelonPays(); }
};

// The common values, then the country's own.
TypeParametresSelonPays ParametresSelonPays(TypePaysDistribution APays);

// The first grid of a new base.
struct TypeParametresGrilleNouvelleBase {
    TypeJoursOuvres JoursOuvres{};
    uint32_t PremierJourSemaine = 0;
    uint32_t PlacesParSequence = 0;
    uint32_t SequencesParJour = 0;
    double DureeSequence = 0;
    TypeModeGrillesTav GrillesTavEnCycle = TMG_CycleHebdomadaire;
    uint32_t NbJoursOuvresParcycle = 0;
    int32_t SeuilFeriesAMasquer = 0;

    // The country's grid shape; one-hour sequences from Monday, six working days.
    void InitSelonPays(TypePaysDistribution APaysDistribution);
};
