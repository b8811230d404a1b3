/*
 * Keeps two subjects of a pair apart, or caps their places, per half-day and per day, on top of
 * the half-day cumulation of the base class. Initialiser takes the thresholds from the shared
 * couple object and instantiates the cumuls, AppliquerCousin drops the courses that carry neither
 * subject and hands the rest to CumulerCousin, and Finaliser gives FinaliserCumuls the diagnostics
 * to use. The Contribution methods turn the places of a course into what counts against a
 * threshold: a presence of 1 for incompatibility, the real number of places for maximum hours.
 * Cousin contributions also write scores into the places, so they steer the placement as well as
 * count.
 */
#include "calc/contraintes/ContraintesCumulMatieres.h"

#include "calc/contraintes/ContraintesMatieres.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresCalculateur.h"

namespace {
const TypeDiagnostics DiagnosticsIncompatibilite{
    DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir,
    DiagMatieresIncompatiblesMatinOuSoir};

// Every count that is not 0 becomes 1: a half-day holds a subject of the pair or not.
TypeDJEmpietees EnPresences(TypeDJEmpietees E) {
    // The PlusTrous counts are not in the list and keep their values. For example, 3 morning
    // places, 2 afternoon places and 5 day places become 1, 1 and 1, which is what a threshold of
    // 1 is compared with.
    for (uint32_t *n : {&E.NbPlacesMatin, &E.NbPlacesSoir, &E.NbPlacesJournee, &E.NbPlacesJoker,
                        &E.NbPlacesJokerMatin, &E.NbPlacesJokerSoir})
        if (*n) *n = 1;
    return E;
}
} // namespace

// --- TContrainteCumulMatieres ---

TContrainteCumulMatieres::TContrainteCumulMatieres(TBaseViVur &ABase,
                                                   const TypeDiagnostics &ADiagnostics,
                                                   TypeDiagnostic ADiagnosticPourViolation,
                                                   bool ACumulerCyclesJumeaux,
                                                   TContrainteCoupleMatieres &ACouple)
    : TContrainteCumulDemiJournee(ABase, ADiagnostics, ADiagnosticPourViolation,
                                  ACumulerCyclesJumeaux, &ACouple),
      FCouple(ACouple) {}

int32_t TContrainteCumulMatieres::RegroupementMatiere() const {
    return FBaseViVur.ParametresCalculateur->GetOptionsCalcul(TypeGenreOption::RegroupementMatiere);
}

// ADebut and AFin are both included. An empty range or a value of 0 does nothing, so callers may
// pass a half-day without places or a regrouping option of 0 without testing first.
void TContrainteCumulMatieres::Bonus(TValeursPlaces &AValeursPlaces, uint32_t ACycle,
                                     uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                     int32_t AValeur) const {
    // The bounds are unsigned: on day 0 an end computed as 0 - 1 wraps to 4294967295 and passes
    // this test. That is why callers check that a limit is above 0 before they subtract 1 from it.
    if (AValeur == 0 || AFin < ADebut) return;
    AValeursPlaces.Incrementer(ACycle, ADebut, AFin, ADuree, nullptr, AValeur, nullptr, DiagAucun,
                               DiagnoPourRessource);
}

// Places are numbered through the whole cycle, day j holding j * ppj to (j + 1) * ppj - 1. With 10
// places per day and AJour 2, the bonus goes to 10..19 and 30..39.
void TContrainteCumulMatieres::BonusJoursVoisins(TValeursPlaces &AValeursPlaces, uint32_t ACycle,
                                                 uint32_t AJour, uint32_t ADuree,
                                                 int32_t AValeur) const {
    const TypeInfoGrilleCalcul &g = ContexteCours()->InfoBase;
    const uint32_t ppj = g.PlacesParJour;
    // The first day has no day before it and the last working day none after it: the bonus does
    // not run over into another cycle, and AJour - 1 cannot wrap.
    if (AJour > 0)
        Bonus(AValeursPlaces, ACycle, (AJour - 1) * ppj, AJour * ppj - 1, ADuree, AValeur);
    if (AJour + 1 < g.JoursOuvresParCycle)
        Bonus(AValeursPlaces, ACycle, (AJour + 1) * ppj, (AJour + 2) * ppj - 1, ADuree, AValeur);
}

// --- TContrainteIncompatibiliteMatiere ---

TContrainteIncompatibiliteMatiere::TContrainteIncompatibiliteMatiere(
    TBaseViVur &ABase, TContrainteCoupleMatieres &ACouple)
    : TContrainteCumulMatieres(ABase, DiagnosticsIncompatibilite, DiagMatieresIncompatiblesJournee,
                               false, ACouple) {}

// The thresholds are first written into the couple, then read back from it, so the SetSeuil calls
// must come before InitialiserSeuils. A rule whose number is 0 gets a threshold of 0.
void TContrainteIncompatibiliteMatiere::Initialiser(TValeursPlaces &AValeursPlaces,
                                                    TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    TContrainteCoupleMatieres &couple = Couple();
    couple.SetSeuil(MemeJournee, couple.NumeroContrainte(MemeJournee) ? 1 : 0);
    couple.SetSeuil(MemeDemiJournee, couple.NumeroContrainte(MemeDemiJournee) ? 1 : 0);
    // The half-day threshold is passed twice because morning and afternoon share one rule, while
    // the day has its own.
    InitialiserSeuils(couple.Seuil(MemeDemiJournee), couple.Seuil(MemeDemiJournee),
                      couple.Seuil(MemeJournee), ADomaine, false);
    InstancierCumuls();
}

// The two flags describe the cousin being handled and are read again in ContributionCousin, so
// they must be set before CumulerCousin is called. They are overwritten for each cousin.
void TContrainteIncompatibiliteMatiere::AppliquerCousin(uint32_t ARelation,
                                                        TValeursPlaces &AValeursPlaces,
                                                        TypeDomaine ADomaine,
                                                        const TypeDomaine *AGenants) {
    const TContrainteCoupleMatieres &couple = Couple();
    const TypeEnsembleCardinal &matieres = couple.ContrainteMatieres()->MatieresDuCousin();
    FMat1DansCousin = matieres.Contains(couple.Matiere1());
    FMat2DansCousin = matieres.Contains(couple.Matiere2());
    if (!FMat1DansCousin && !FMat2DansCousin) return;
    TContexteContraintesCours &c = *ContexteCours();
    // Only the weeks where the couple reports a presence of its subjects go into the link
    // computation, so the cousin is not cumulated for weeks in which the pair is not at stake.
    const TypeDomaine d =
        c.DomaineLienStdRcrMemeJour(ARelation, ADomaine * couple.DomainePresenceMatiere());
    CumulerCousin(ARelation, d, AValeursPlaces, AGenants);
    // In a best-place search, each incompatible father course seen takes one day off the
    // days to spare, once.
    if (AValeursPlaces.NombreJoursASucrer > 0 && c.AvecOption(oeAvecMeilleurePlace)) {
        // The test above for a count greater than 0 also protects the decrement. With one day
        // left, a first incompatible father brings it to 0 and later ones no longer enter this
        // block.
        const TypeRelationCoursRessource &r = RelationDuCousin(ARelation);
        const TypeCours &cousin = FBaseViVur.XiCours->GetExistant(r.NumeroCours);
        if (JeuCours()->MarquerCoursIncompatibleTraite(cousin.NumeroCoursPere) &&
            !(d * couple.DomainePresenceMatiere()).EstVide())
            --AValeursPlaces.NombreJoursASucrer;
    }
}

TypeDJEmpietees
TContrainteIncompatibiliteMatiere::ContributionCoursAEvaluer(uint32_t ACycle,
                                                             const TypeDJEmpietees &AEmpietees) {
    TypeDJEmpietees r;
    // The couple fills r with the places that concern its subjects. Reducing them to presences
    // makes a course of 3 places weigh 1, the same as a course of 1 place.
    Couple().PlacesCoursAEvaluer(ACycle, AEmpietees, r, 0);
    return EnPresences(r);
}

TypeDJEmpietees TContrainteIncompatibiliteMatiere::ContributionCousin(
    const TypeCours &, uint32_t ACycle, uint32_t AJour, const TypeDJEmpietees &AEmpietees,
    TValeursPlaces &AValeursPlaces) {
    const TContexteContraintesCours &c = *ContexteCours();
    const TContrainteCoupleMatieres &couple = Couple();
    const std::vector<TypePresenceMatiere> &presences = couple.PresenceMatiere(ACycle);
    // The presences of a cycle are indexed by duration when the father course is heterogeneous;
    // otherwise entry 0 serves. An index past the end gives a default presence rather than a read
    // outside the vector.
    const size_t i =
        JeuCours()->EstCoursPereHeterogene(c.CoursAEvaluer.Numero) ? c.CoursAEvaluer.Duree : 0;
    const TypePresenceMatiere p = i < presences.size() ? presences[i] : TypePresenceMatiere{};
    // The test is crossed: one course must bring subject 1 and the other subject 2. When both
    // carry only subject 1, the cousin adds nothing to the cumul and gives no score.
    if (!((FMat1DansCousin && p.Mat2) || (FMat2DansCousin && p.Mat1))) return {};
    const uint32_t ppj = c.InfoBase.PlacesParJour, duree = c.CoursAEvaluer.Duree;
    const uint32_t s = AJour * ppj, e = s + ppj - 1;
    const TypeLimitesDJ &l = c.InfosDJ(AJour, ACycle).DJAvant;
    // Scores that draw the course away from the half-days the cousin holds.
    if (SeuilMatinActif() || SeuilSoirActif()) {
        // With 10 places per day, day 1 and FinMatin 5, a cousin holding 2 morning places gives 8
        // to places 15..19. The raw counts are used here, before EnPresences, so a longer cousin
        // pushes harder.
        if (AEmpietees.NbPlacesMatin > 0)
            Bonus(AValeursPlaces, ACycle, s + l.FinMatin, e, duree,
                  int32_t(4 * AEmpietees.NbPlacesMatin));
        if (AEmpietees.NbPlacesSoir > 0 && l.DebutSoir > 0)
            Bonus(AValeursPlaces, ACycle, s, s + l.DebutSoir - 1, duree,
                  int32_t(4 * AEmpietees.NbPlacesSoir));
        // A cousin lying wholly between the two half-days favours neither side, so the whole day
        // gets the same score.
        if (AEmpietees.NbPlacesJoker > 0)
            Bonus(AValeursPlaces, ACycle, s, e, duree, int32_t(4 * AEmpietees.NbPlacesJoker));
    }
    // This applies whether or not a half-day threshold is active. The division is an integer one:
    // an option of 5 gives 2, and an option of 1 gives 0, hence no bonus.
    BonusJoursVoisins(AValeursPlaces, ACycle, AJour, duree, RegroupementMatiere() / 2);
    return EnPresences(AEmpietees);
}

void TContrainteIncompatibiliteMatiere::Finaliser(TValeursPlaces &AValeursPlaces,
                                                  TypeDomaine ADomaine) {
    FinaliserCumuls(AValeursPlaces, ADomaine, DiagMatieresIncompatiblesJournee,
                    DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir,
                    DiagMatieresIncompatiblesMatinOuSoir, DiagnoPourRessource);
    TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

// Any range other than the whole day is attributed to the half-day rule. The number is written
// after the base call, so it is the value that stands when the method returns.
void TContrainteIncompatibiliteMatiere::PlagerViolation(uint32_t ADebutComplicite,
                                                        uint32_t AFinComplicite,
                                                        TypePlageViolation APlage,
                                                        uint32_t AFinMatin, uint32_t ADebutSoir) {
    TContrainteCumulDemiJournee::PlagerViolation(ADebutComplicite, AFinComplicite, APlage,
                                                 AFinMatin, ADebutSoir);
    Violable().PreViolation.FIdentite.FNumeroContrainteMatiere =
        Couple().NumeroContrainte(APlage == pvJournee ? MemeJournee : MemeDemiJournee);
}

// --- TContrainteMaxHeuresMatiere ---

TContrainteMaxHeuresMatiere::TContrainteMaxHeuresMatiere(TBaseViVur &ABase,
                                                         bool ACumulerCyclesJumeaux,
                                                         TContrainteCoupleMatieres &ACouple)
    : TContrainteCumulMatieres(ABase,
                               TContrainteCoupleMatieres::DiagnosticsFille(
                                   ACumulerCyclesJumeaux ? fcmMaxHeuresJumelles : fcmMaxHeures),
                               DiagMaximumHoraireMatiereJourneeAB, ACumulerCyclesJumeaux, ACouple) {
}

// Unlike the incompatibility, the thresholds are read from the couple as they are, and nothing is
// written back to it.
void TContrainteMaxHeuresMatiere::Initialiser(TValeursPlaces &AValeursPlaces,
                                              TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    // A substitute search is strict whatever the option says; InitialiserSeuils receives the
    // negation.
    const bool strict =
        c.PourSubstitut || FBaseViVur.ParametresCalculateur->GetOptionsCalculQuinzaines().Contient(
                               oqMaxHoraireMatiereStrictChaqueQuinzaine);
    const TContrainteCoupleMatieres &couple = Couple();
    InitialiserSeuils(couple.Seuil(MaxHDemiJournee), couple.Seuil(MaxHDemiJournee),
                      couple.Seuil(MaxHJournee), ADomaine, !strict);
    InstancierCumuls();
}

// One subject of the pair is enough, and no record is kept of which one, because places of both
// subjects add up against the same maximum.
void TContrainteMaxHeuresMatiere::AppliquerCousin(uint32_t ARelation,
                                                  TValeursPlaces &AValeursPlaces,
                                                  TypeDomaine ADomaine,
                                                  const TypeDomaine *AGenants) {
    const TContrainteCoupleMatieres &couple = Couple();
    const TypeEnsembleCardinal &matieres = couple.ContrainteMatieres()->MatieresDuCousin();
    if (!matieres.Contains(couple.Matiere1()) && !matieres.Contains(couple.Matiere2())) return;
    CumulerCousin(ARelation, ContexteCours()->DomaineLienStdRcrMemeJour(ARelation, ADomaine),
                  AValeursPlaces, AGenants);
}

TypeDJEmpietees
TContrainteMaxHeuresMatiere::ContributionCoursAEvaluer(uint32_t ACycle,
                                                       const TypeDJEmpietees &AEmpietees) {
    // The counts stay in places, since the threshold is a number of places: a course of 3 places
    // uses up 3 of it.
    TypeDJEmpietees r;
    Couple().PlacesCoursAEvaluer(ACycle, AEmpietees, r, 0);
    return r;
}

TypeDJEmpietees TContrainteMaxHeuresMatiere::ContributionCousin(const TypeCours &, uint32_t ACycle,
                                                                uint32_t AJour,
                                                                const TypeDJEmpietees &AEmpietees,
                                                                TValeursPlaces &AValeursPlaces) {
    // Scores come only from the instance that does not cumulate twin cycles. The cumulating one
    // returns here and only counts.
    if (FCumulerCyclesJumeaux) return AEmpietees;
    const TContexteContraintesCours &c = *ContexteCours();
    const uint32_t ppj = c.InfoBase.PlacesParJour, duree = c.CoursAEvaluer.Duree;
    const uint32_t s = AJour * ppj, e = s + ppj - 1;
    const TypeLimitesDJ &l = c.InfosDJ(AJour, ACycle).DJAvant;
    const int32_t rm = RegroupementMatiere();
    // The scores pull towards the cousin's own day far more than towards its neighbours: with an
    // option of 2, that day gets 100 and each adjacent day 2.
    if (SeuilJourneeActif()) {
        Bonus(AValeursPlaces, ACycle, s, e, 0, 50 * rm);
        BonusJoursVoisins(AValeursPlaces, ACycle, AJour, duree, rm);
    }
    if (SeuilMatinActif() || SeuilSoirActif()) {
        // The cousin's half-day gets twice the score of the rest of the day. For 3 morning places
        // and an option of 2, the morning gets 48 and the places from FinMatin onwards 24.
        if (const int32_t m = int32_t(AEmpietees.NbPlacesMatin); m > 0) {
            if (l.FinMatin > 0)
                Bonus(AValeursPlaces, ACycle, s, s + l.FinMatin - 1, duree, 8 * m * rm);
            Bonus(AValeursPlaces, ACycle, s + l.FinMatin, e, duree, 4 * m * rm);
        }
        if (AEmpietees.NbPlacesSoir > 0) {
            Bonus(AValeursPlaces, ACycle, s + l.DebutSoir, e, duree, 8 * rm);
            if (l.DebutSoir > 0)
                Bonus(AValeursPlaces, ACycle, s, s + l.DebutSoir - 1, duree, 4 * rm);
        }
        if (AEmpietees.NbPlacesJoker > 0) Bonus(AValeursPlaces, ACycle, s, e, duree, 8 * rm);
        // Here the neighbouring days are scaled by the cousin's length: 4 places and an option of
        // 2 give 8 to each. When the day threshold is active too, this comes on top of the bonus
        // given above.
        BonusJoursVoisins(AValeursPlaces, ACycle, AJour, 0,
                          int32_t(AEmpietees.NbPlacesJournee) * rm);
    }
    return AEmpietees;
}

void TContrainteMaxHeuresMatiere::Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    // The choice follows the same flag as the diagnostic set given to the base in the constructor,
    // so the two must be changed together.
    if (FCumulerCyclesJumeaux)
        FinaliserCumuls(AValeursPlaces, ADomaine, DiagMaximumHoraireMatiereJourneeAB,
                        DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB,
                        DiagMaximumHoraireMatiereMatinOuSoirAB, DiagnoPourRessource);
    else
        FinaliserCumuls(AValeursPlaces, ADomaine, DiagMaximumHoraireMatiereJourneeQ,
                        DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereSoirQ,
                        DiagMaximumHoraireMatiereMatinOuSoirQ, DiagnoPourRessource);
    TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteMaxHeuresMatiere::PlagerViolation(uint32_t ADebutComplicite,
                                                  uint32_t AFinComplicite,
                                                  TypePlageViolation APlage, uint32_t AFinMatin,
                                                  uint32_t ADebutSoir) {
    TContrainteCumulDemiJournee::PlagerViolation(ADebutComplicite, AFinComplicite, APlage,
                                                 AFinMatin, ADebutSoir);
    // The number is looked up in the couple by the kind of range, so a day violation and a
    // half-day violation each name their own rule.
    Violable().PreViolation.FIdentite.FNumeroContrainteMatiere =
        Couple().NumeroContrainte(APlage == pvJournee ? MaxHJournee : MaxHDemiJournee);
}
