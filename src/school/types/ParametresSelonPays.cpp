/*
 * Builds the starting values of a new base for a given country, and from them the shape of its
 * first timetable grid. ParametresSelonPays fills a record with common values, then a switch
 * overwrites those that differ for the country, so the common step has to come first. Small
 * helpers set groups of related fields for both steps. InitSelonPays takes only the grid's part of
 * the result and adds values that are the same everywhere.
 */
#include "school/types/ParametresSelonPays.h"

namespace {

// The masks in the edit-mask notation: optional digits, literal blanks, the literals kept
// out of the value, an en dash in an empty position.
constexpr char16_t MasqueFrance[] = u"!99 99 99 99 99 99;0;\u2013";
constexpr char16_t MasqueAmerique[] = u"!99 999 999 9999;0;\u2013";

// Both bounds are included and the range follows the enumeration's ordinals: OCN_Pre_5EME to
// OCN_Pre_1ERE is 2 to 6, five levels.
TypeOriginesCreationNiveau NiveauxDe(TypeOrigineCreationNiveau APremier,
                                     TypeOrigineCreationNiveau ADernier) {
    TypeOriginesCreationNiveau r;
    for (int n = APremier; n <= ADernier; ++n) r.Inclure(TypeOrigineCreationNiveau(n));
    return r;
}

// Both half-days are reset before the afternoon gets its list, so a second call replaces the
// first: Italy ends with {5}, without the 2 of the common {2, 5}.
void DemiJourneesLibresApresMidi(TypeDemiJoursLibres &AJours, std::initializer_list<int32_t> A) {
    AJours.Init();
    AJours.FValeur[size_t(TypeDemiJournee::ApresMidi)].Assign(A);
}

void Valeurs(TypeParametresSelonPays &p, bool AGroupement, bool ATrousProf, bool ATrousClasse,
             bool AEtaler) {
    p.RegrouperAutourDemiPensionDef = AGroupement;
    p.CompterTrousAutourDPProfDef = ATrousProf;
    p.CompterTrousAutourDPClasseDef = ATrousClasse;
    p.EtalerCoursSurSemaineDef = AEtaler;
}

// The flags go by position, so the order here and in the two callers must stay the same. Italy's
// nine values are each the opposite of the common ones.
void VieScolaire(TypeParametresSelonPays &p, const std::array<bool, 9> &A) {
    p.AutoriserSaisieAbsencesOuvertes = A[0];
    p.ReglementAbsencesEtRetardsAuto = A[1];
    p.GestionEntrepriseParDefaut = A[2];
    p.ConvocationAutomatiqueSurAbsence = A[3];
    p.ConvocationAutomatiqueSurAbsencePourTousLesCours = A[4];
    p.GestionGAEVDansDorvane = A[5];
    p.AfficherMoyenneAnnuelleDesServices = A[6];
    p.ImprimerMoyenneGenerale = A[7];
    p.VerrouillerCDTVises = A[8];
}

// Without a mask the one already in the record stays: Germany, England and Morocco thus keep
// MasqueFrance from the common values.
void Telephone(TypeParametresSelonPays &p, const char16_t *AIndicatif,
               const char16_t *AMasque = nullptr) {
    p.IndicatifTelephoniqueDef = QString::fromUtf16(AIndicatif);
    if (AMasque) p.MasqueTelephoniqueDef = QString::fromUtf16(AMasque);
}

void ValeursCommunes(TypeParametresSelonPays &p) {
    p.Init();
    p.PlacesParSequenceDef = 2;
    p.SequencesParJourDef = 10;
    Valeurs(p, false, true, true, false);
    p.OptionsCalculDef = {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
    p.TailleNumeroNationalEleve = 13;
    // Eighteen hours as a fraction of a day, 0.75; writing 18.0 avoids an integer division, which
    // would give 0.
    p.QuotiteProfesseurParDefautDef = TypeDuree{18.0 / 24};
    p.NombreSemainesParDefaut = 36;
    DemiJourneesLibresApresMidi(p.JoursLibresDef, {2, 5});
    p.VerrouillageActifDef = false;
    p.NbCyclesT1 = 12;
    p.NbCyclesT2 = 12;
    p.NbCyclesS1 = 18;
    Telephone(p, u"33", MasqueFrance);
    p.OptionsSecondairesEtalementCours = {-10, -50, true};
    p.TravailEnCyclePossible = false;
    p.BaremeNotationParDefaut = 20;
    p.NoteSeuilParDefaut = 10;
    p.NotationParDefaut = TypeGenreNotation::Trimestrielle;
    // Two ranges joined, ordinals 1 to 10 and 12 to 16, leave out OCN_Utilisateur (0) and
    // OCN_Util_NonDesigne (11).
    p.NiveauxParDefaut = NiveauxDe(OCN_Pre_6EME, OCN_Pre_CAP2) + NiveauxDe(OCN_Pre_CP, OCN_Pre_CM2);
    VieScolaire(p, {false, false, true, false, false, true, false, true, false});
    p.TailleMaxDocJointEtablissement = 1024;
    p.AutorisationProfASupprimerAbsenceVS = false;
    p.DureeDAlerteMemoEleve = 3;
    p.ReglerAdminAbsDElevesSortis = false;
    p.EcreterPonderation = false;
    p.GestionIntendanceParDefaut = true;
}

// Overwrites only what differs, so it must run after ValeursCommunes: SequencesParJourDef, for
// one, stays at 10.
void ValeursItalie(TypeParametresSelonPays &p) {
    p.PlacesParSequenceDef = 1;
    Valeurs(p, false, false, false, true);
    // The values go by position; the first and the last five equal the common ones.
    p.OptionsCalculDef = {10, -10, -100, -100, -100, -50, 15, 30, -20, -70, -30};
    p.TailleNumeroNationalEleve = 16;
    p.QuotiteProfesseurParDefautDef = TypeDuree{0};
    p.NombreSemainesParDefaut = 33;
    DemiJourneesLibresApresMidi(p.JoursLibresDef, {5});
    p.VerrouillageActifDef = true;
    p.NbCyclesT1 = 14;
    p.NbCyclesT2 = 14;
    p.NbCyclesS1 = 20;
    Telephone(p, u"39", u"!99 999 99 999 99;0;\u2013");
    p.OptionsSecondairesEtalementCours = {30, 0, false};
    p.BaremeNotationParDefaut = 10;
    p.NoteSeuilParDefaut = 6;
    p.NotationParDefaut = TypeGenreNotation::Semestrielle;
    p.NiveauxParDefaut = NiveauxDe(OCN_Pre_5EME, OCN_Pre_1ERE);
    VieScolaire(p, {true, true, false, true, true, false, true, false, true});
    p.TailleMaxDocJointEtablissement = 2048;
    p.AutorisationProfASupprimerAbsenceVS = true;
    p.DureeDAlerteMemoEleve = 14;
    p.ReglerAdminAbsDElevesSortis = true;
    p.GestionIntendanceParDefaut = false;
}

} // namespace

// The dialling codes are the ones each country's line states, not a position in the table
// of known codes, whose order is not the countries'.
TypeParametresSelonPays ParametresSelonPays(TypePaysDistribution APays) {
    TypeParametresSelonPays p;
    ValeursCommunes(p);
    // There is no default case: a country not listed keeps the common values, dialling code 33 and
    // its mask included.
    switch (APays) {
    case FRANCE: p.EcreterPonderation = true; break;
    case ITALIE: ValeursItalie(p); break;
    case BELGIQUE: Telephone(p, u"32", u"!999 99 999 99 99;0;\u2013"); break;
    case SUISSE: Telephone(p, u"41", u"!99 999 999 99 99;0;\u2013"); break;
    case PAYSBAS: Telephone(p, u"31", u"!999 999 99 99 99;0;\u2013"); break;
    case ALLEMAGNE:
        // With one-hour sequences, four places last fifteen minutes each, against thirty with the
        // common two; the day has 8 x 4 = 32 places.
        p.PlacesParSequenceDef = 4;
        p.SequencesParJourDef = 8;
        Telephone(p, u"49");
        break;
    case ANGLETERRE: Telephone(p, u"44"); break;
    case MAROC: Telephone(p, u"212"); break;
    case CANADA:
    case USA:
        p.JoursLibresDef.Init();
        Telephone(p, u"1", MasqueAmerique);
        if (APays == USA) p.NiveauxParDefaut = NiveauxDe(OCN_Pre_6EME, OCN_Pre_TERMINALE);
        break;
    }
    return p;
}

void TypeParametresGrilleNouvelleBase::InitSelonPays(TypePaysDistribution APaysDistribution) {
    *this = TypeParametresGrilleNouvelleBase();
    const TypeParametresSelonPays p = ParametresSelonPays(APaysDistribution);
    SequencesParJour = p.SequencesParJourDef;
    PlacesParSequence = p.PlacesParSequenceDef;
    DureeSequence = 1.0 / 24;
    PremierJourSemaine = 2;
    // None of the countries above turns TravailEnCyclePossible on, so the grid starts in weekly
    // mode.
    GrillesTavEnCycle = p.TravailEnCyclePossible ? TMG_CycleSansFeries : TMG_CycleHebdomadaire;
    NbJoursOuvresParcycle = 6;
    SeuilFeriesAMasquer = 1;
    // Positions 0 to 5 are working days and 6 is not; counted from Monday, that leaves Sunday off
    // and agrees with the six days per cycle.
    for (size_t i = 0; i < JoursOuvres.size(); ++i) JoursOuvres[i] = i <= 5;
}
