/*
 * Finds which courses stand in the way of a course laid at a given place, duration and set of
 * weeks. ChercherGenants fixes the studied state, then examines the course alone or each child of
 * its father; the courses sharing a resource are filtered one by one. Those blocking by themselves
 * go into FGenantsSimples at once, while shared resources are counted per place and week and
 * compared with their capacity at the end. The members carry this state from step to step, so an
 * analyser runs one search at a time and its getters read the latest one. The free routines at the
 * end build their own analyser, some around a course created only for the question.
 */
#include "calc/analyse/AnalyseurSuperposition.h"

#include "calc/analyse/TransactionAbandonnee.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RelationsParJour.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDateEffet.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesRessource.h"
#include "school/requetes/RequetesSubstituts.h"

#include <algorithm>
#include <climits>

using G = TypeGenreRessource;
using O = TypeObstacleSuperposition;

namespace {

// Used for the weeks in which the studied course counts as cancelled: a cancellation made to make
// room is left out, so in most modes it does not free the emplacement.
constexpr TypeCausesAnnulationCours SansFairePlace =
    ToutesCausesAnnulation - TypeCausesAnnulationCours{cacPourFairePlace};

// The kinds whose occurrences are counted per place and week. A resource of another kind blocks by
// itself: ExaminerCandidat leaves all its weeks in "uniques".
bool EstGenreMultiple(G AGenre) {
    return AGenre == G::Professeur || AGenre == G::Salle || AGenre == G::Materiel;
}
// A historical course passes both this test and EstNormalOuHisto. Conditions pairing the two
// therefore also hold between two historical courses, unless they compare the statuses as well.
bool EstSubstitutOuHisto(TypeStatutCours AStatut) {
    return AStatut == EnseignementRemplacement || AStatut == EnseignementHistorique;
}
bool EstNormalOuHisto(TypeStatutCours AStatut) {
    return AStatut == EnseignementNormal || AStatut == EnseignementHistorique;
}
bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }
// NumeroCoursPere names a child's father; a simple or father course stands for itself.
uint32_t PereOuLuiMeme(uint32_t ANumero, const TypeCours &ACours) {
    return ACours.Parente == CoursFils && ACours.NumeroCoursPere ? ACours.NumeroCoursPere : ANumero;
}
// An empty set on either side answers false, so passing {} as the stop conditions makes a search
// run to its end.
bool Rencontre(TypeObstaclesSuperposition A, TypeObstaclesSuperposition B) {
    return !(A * B).EstVide();
}
uint64_t Bits(TypeDomaine ADomaine) { return uint64_t(ADomaine); }

} // namespace

// --- TInfoOccurrences ---

TAnalyseurSuperposition::TInfoOccurrences::TInfoOccurrences(const TypePlaceEtDuree &AEmplacement)
    : TListeVecteursCycleInteger(int32_t(AEmplacement.Duree)), FEmplacement(AEmplacement) {}

void TAnalyseurSuperposition::TInfoOccurrences::Vider() {
    TListeVecteursCycleInteger::Vider();
    FObstacles.Vider();
}

// Unites the obstacle kinds as well as the counts, so a sum carries the kinds of all it contains.
// Both records must be built on the same emplacement for their vectors to describe the same
// places.
void TAnalyseurSuperposition::TInfoOccurrences::AjouterInfo(const TInfoOccurrences &AInfo) {
    Ajouter(AInfo);
    FObstacles = FObstacles + AInfo.FObstacles;
}

// Counts one more occupant on the places shared with the emplacement; vector i stands for the
// place FEmplacement.Place + i. With an emplacement at 10 for 4 and a course at 12 for 4, debut is
// 12 and fin 14, so vectors 2 and 3 grow. Without a shared place the loop does not run.
void TAnalyseurSuperposition::TInfoOccurrences::AjouterOccurrence(uint32_t APlaceVraie,
                                                                  uint32_t ADuree,
                                                                  TypeDomaine ADomaine) {
    const uint32_t debut = std::max(FEmplacement.Place, APlaceVraie);
    const uint32_t fin = std::min(FEmplacement.Place + FEmplacement.Duree, APlaceVraie + ADuree);
    for (uint32_t p = debut; p < fin; ++p)
        GetVecteur(int32_t(p - FEmplacement.Place)).Incrementer(Bits(ADomaine), 1);
}

// Gathers the weeks in which at least one place goes beyond the threshold. The comparison is
// strict: with a capacity of 2, two occupants fit and a third makes the week appear.
TypeDomaine TAnalyseurSuperposition::TInfoOccurrences::DomaineOuDepasse(int32_t ASeuil) const {
    uint64_t r = 0;
    for (int32_t i = 0; i < NbVecteurs(); ++i) r |= GetVecteur(i).OuEstPlusGrand(ASeuil);
    return TypeDomaine(r);
}

// Same test with a threshold for each place and week, as TesterRessourceMultiple needs once the
// forced courses have used part of the capacity unevenly. Places beyond the shorter list are not
// compared.
TypeDomaine
TAnalyseurSuperposition::TInfoOccurrences::DomaineOuDepasse(const TInfoOccurrences &ASeuils) const {
    uint64_t r = 0;
    const int32_t n = std::min(NbVecteurs(), ASeuils.NbVecteurs());
    for (int32_t i = 0; i < n; ++i) r |= GetVecteur(i).OuEstPlusGrand(ASeuils.GetVecteur(i));
    return TypeDomaine(r);
}

// --- TAnalyseurSuperposition ---

TAnalyseurSuperposition::TAnalyseurSuperposition(
    TBaseViVur &ABase, const TypeDateEffet &ADateEffet, TypeModeAnalyseSuperposition AMode,
    TypePriseEnCompteAnnulations AModeCompteAnnulations)
    : FBaseXi(ABase), FModeAnalyse(AMode), FModeCompteAnnulations(AModeCompteAnnulations),
      FDateEffet(ADateEffet) {
    // Replacements are left out when only the normal timetable is analysed. The set filters the
    // conflict query of ExaminerCours as well as the quick test of GenantsPossibles, which must
    // agree.
    FStatutsCherches = AMode == cAnalyseNormauxTavAnnuel
                           ? TypeEnsembleStatut{EnseignementNormal, EnseignementHistorique}
                           : TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement,
                                                EnseignementHistorique};
}

TAnalyseurSuperposition::~TAnalyseurSuperposition() = default;

// Destroys the records, so a pointer obtained from InfoRessource must not be kept across this
// call.
void TAnalyseurSuperposition::ViderOccurrences() {
    for (TypeMapRessources &m : FInfosParGenreRessource) m.clear();
}

// Returns a pointer still owned by the map, or null when no occurrence was recorded for the
// resource, which callers read as no limit reached.
TAnalyseurSuperposition::TInfoRessource *
TAnalyseurSuperposition::InfoRessource(G AGenre, uint32_t ARessource) const {
    const TypeMapRessources &m = FInfosParGenreRessource[size_t(AGenre)];
    const auto it = m.find(ARessource);
    return it == m.end() ? nullptr : it->second.get();
}

// Lists the room, then its group, then the group of that group: room 5 in group 8, itself in group
// 12, gives 5, 8, 12. Occupying a room uses one occurrence at each level, hence the use of the
// whole chain when counting.
TCardinalDynArray TAnalyseurSuperposition::SalleEtGroupes(uint32_t ASalle) const {
    TCardinalDynArray r{ASalle};
    // Bounded by the rooms there are, should a chain of groups loop.
    for (uint32_t g = FBaseXi.XiRelationSalles->GetGroupeDeSalle(ASalle);
         g != 0 && !r.contains(g) && r.size() <= FBaseXi.XiSalle->NombreArticles();
         g = FBaseXi.XiRelationSalles->GetGroupeDeSalle(g))
        r.append(g);
    return r;
}

// Reduces the weeks of a normal course to those of its period, then takes off the weeks it is not
// held. Other statuses keep their weeks unchanged. The answer depends on the studied course,
// father and emplacement, which must be set before the call.
TypeDomaine TAnalyseurSuperposition::NarrowerPeriode(uint32_t ANumero, const TypeCours &ACours,
                                                     TypeDomaine ADomaine) const {
    if (ACours.StatutCours != EnseignementNormal) return ADomaine;
    TypeGenrePeriode periode = ACours.Periode;
    const bool periodePere = FPeriodePereEtudiee == TypeGenrePeriode::SemaineA ||
                             FPeriodePereEtudiee == TypeGenrePeriode::SemaineB ||
                             FPeriodePereEtudiee == TypeGenrePeriode::SemaineQ;
    // The studied course follows the period of the emplacement rather than its own. So does an A
    // or B child of the studied father when that father is laid on a single period: laid in A
    // weeks, even its B child is read as A.
    if (ANumero == FCoursEtudie || ((ACours.Periode == TypeGenrePeriode::SemaineA ||
                                     ACours.Periode == TypeGenrePeriode::SemaineB) &&
                                    FCoursPereEtudie != 0 && ACours.Parente == CoursFils &&
                                    ACours.NumeroCoursPere == FCoursPereEtudie && periodePere))
        periode = FEmplacementEtudie.Periode;
    TypeDomaine w =
        ADomaine * FBaseXi.ParametresAnnee->GetDomaineFrequence(FrequenceDeTypeSemaine(periode));
    if (!w.EstVide())
        w = w - FBaseXi.RequetesSubstituts->DomaineCoursNonAssure(
                    ANumero, w, TypeCausesAnnulationCours{cacDorvaneSuperposition});
    return w;
}

// Starts a search and returns the kinds of obstacles met. AConditionsArret lists the kinds that
// may cut it short: once one is met, the result and the list of courses may be partial. Pass {} to
// obtain them all.
TypeObstaclesSuperposition
TAnalyseurSuperposition::ChercherGenants(uint32_t ANumeroCours,
                                         const TypePlaceEtDuree &AEmplacement,
                                         TypeObstaclesSuperposition AConditionsArret) {
    FEmplacementEtudie = AEmplacement;
    ViderOccurrences();
    FCousinsDejaAnnules.clear();
    TypeCours cours;
    FBaseXi.XiCours->LireExistant(ANumeroCours, cours);
    FPeriodePereEtudiee = TypeGenrePeriode::SemaineQ;
    FCoursPereEtudie = 0;
    FPlacesParCycle = FBaseXi.ParametresGrille->GetPlacesParCycle();
    FPlacesParJour = std::max(FBaseXi.ParametresGrille->GetPlacesParJour(), 1u);

    TypePlaceEtDuree e = AEmplacement;
    FCoursEtudie = 0;
    // With no course examined yet, the rule reads the studied course's own period.
    e.Domaine = NarrowerPeriode(ANumeroCours, cours, e.Domaine);

    TypeObstaclesSuperposition grille;
    // The sum is made in 64 bits so that a large place cannot wrap round. With 10 places a day,
    // place 8 for 3 ends on place 10, the next day, and is off the grid; place 8 for 2 ends on
    // place 9 and fits. A zero duration skips the day test, as it has no last place.
    const uint64_t fin = uint64_t(e.Place) + e.Duree;
    if (fin > FPlacesParCycle ||
        (e.Duree != 0 && e.Place / FPlacesParJour != uint32_t(fin - 1) / FPlacesParJour))
        grille.Inclure(rasHorsGrille);
    // Off the grid ends the search only when the caller asked about it; otherwise it is merely
    // added to the final result.
    if (AConditionsArret.Contient(rasHorsGrille) && !grille.EstVide()) return grille;

    // Absent resources are looked up only on request, and the answer then contains that kind
    // alone.
    if (AConditionsArret.Contient(rasRessourceAbsente) &&
        FBaseXi.RequetesAbsenceRessource->EstCoursAvecRessourceAbsente(ANumeroCours, e, nullptr))
        return TypeObstaclesSuperposition{rasRessourceAbsente};

    // The status is that of the course asked about, and it stays so while the brothers are
    // examined through the father.
    FStatutEtudie = cours.StatutCours;
    TypeObstaclesSuperposition r;
    switch (cours.Parente) {
    case CoursSimple:
        FCoursPereEtudie = 0;
        // The first place past the grid stands for "no father laid". It goes together with
        // FCoursPereEtudie at 0.
        FPlacePereEtudiee = FPlacesParCycle;
        FGenantsSimples.Clear();
        r = ExaminerCours(ANumeroCours, cours, e, AConditionsArret);
        break;
    case CoursPere: r = ExaminerPere(cours, ANumeroCours, e, AConditionsArret); break;
    case CoursFils: {
        // In these two modes a child is judged by moving its whole family. While its father is
        // being personalised it is examined alone instead, so that its brothers can count as
        // obstacles.
        const bool parPere =
            (FModeAnalyse == cAnalyseNormauxTavAnnuel || FModeAnalyse == cAnalyseContraignante) &&
            cours.NumeroCoursPere != PereEnPersonnalisation;
        const TypeCours *pere = parPere ? FBaseXi.XiCours->Get(cours.NumeroCoursPere) : nullptr;
        if (pere) {
            TypePlaceEtDuree ep = e;
            // Works the father's place back from the child's: a child wanted at 13 whose place
            // within the father is 3 puts the father at 10. The floor at 0 prevents the unsigned
            // subtraction from wrapping.
            ep.Place = e.Place >= cours.Place ? e.Place - cours.Place : 0;
            ep.Duree = pere->Duree;
            // The weeks are widened to whole calendar periods: a single A week would leave a B
            // child without any week, and ExaminerPere would then give up on the father.
            if (pere->Periode == TypeGenrePeriode::SemaineAB) {
                ep.Periode = TypeGenrePeriode::SemaineAB;
                ep.Domaine = FBaseXi.RequetesDomaines->DomaineDePeriodesCalendrier(
                    e.Domaine, pere->NumeroCalendrier);
            }
            r = ExaminerPere(*pere, cours.NumeroCoursPere, ep, AConditionsArret);
        } else {
            FCoursPereEtudie = 0;
            FPlacePereEtudiee = FPlacesParCycle;
            FGenantsSimples.Clear();
            r = ExaminerCours(ANumeroCours, cours, e, AConditionsArret);
        }
        break;
    }
    }
    return grille + r;
}

// The result is crossed with the conditions because a search also reports kinds that were not
// asked for, such as an emplacement off the grid.
bool TAnalyseurSuperposition::GenantsExistent(uint32_t ANumeroCours,
                                              const TypePlaceEtDuree &AEmplacement,
                                              TypeObstaclesSuperposition AConditionsArret) {
    return Rencontre(ChercherGenants(ANumeroCours, AEmplacement, AConditionsArret),
                     AConditionsArret);
}

// A quick test made before the full search: false means no neighbour was found that could matter,
// true only that the search is worth running. It leaves the state of the last search alone. Its
// choices of courses, places and weeks must follow those of ChercherGenants, or a real obstacle
// could be missed.
bool TAnalyseurSuperposition::GenantsPossibles(uint32_t ANumeroCours,
                                               const TypePlaceEtDuree &AEmplacement,
                                               const TypeEnsembleCardinal *AIgnores) const {
    // Doubtful cases answer true. In re-entrant mode the search first takes weeks away from the
    // substitutes, so a reading of the present relations would not foretell its result.
    if (PereEnPersonnalisation != 0 || (FModeAnalyse == cAnalyseAvecSubstitutsTavAnnuel &&
                                        FModeCompteAnnulations == cAnnulationsModeReentrant))
        return true;
    const TXiCours &tableCours = *FBaseXi.XiCours;
    const TypeCours *cours = tableCours.Get(ANumeroCours);
    if (!cours) return true;
    const uint32_t placesParCycle = FBaseXi.ParametresGrille->GetPlacesParCycle();
    const uint32_t placesParJour = std::max(FBaseXi.ParametresGrille->GetPlacesParJour(), 1u);

    // The courses ChercherGenants examines, where it lays them, within which weeks.
    struct TExamine {
        uint32_t Cours, Place, Duree;
        TypeDomaine Semaines;
    };
    std::vector<TExamine> examines;
    uint32_t pereEtudie = 0;
    // Lays every child of the father at the father's place plus its own, and remembers the father
    // for the brother test below. For a father of weeks A and B the whole potential of the child
    // is kept, which can only widen what is looked at.
    const auto fils = [&](uint32_t APere, uint32_t APlace, TypeDomaine ASemaines, bool AAB) {
        pereEtudie = APere;
        for (const uint32_t f : tableCours.CoursFilsDe(APere))
            if (const TypeCours *c = tableCours.Get(f))
                examines.push_back({f, APlace + c->Place, c->Duree,
                                    (AAB ? DomainePlein : ASemaines) * c->DomainePotentiel});
        return APlace;
    };
    uint32_t placeRequete = AEmplacement.Place;
    switch (cours->Parente) {
    case CoursSimple:
        examines.push_back(
            {ANumeroCours, AEmplacement.Place, AEmplacement.Duree, AEmplacement.Domaine});
        break;
    case CoursPere:
        placeRequete = fils(ANumeroCours, AEmplacement.Place, AEmplacement.Domaine, false);
        break;
    case CoursFils: {
        // The same choice as in ChercherGenants. Its condition on PereEnPersonnalisation is not
        // repeated, since a non-zero one has already returned true above.
        const bool parPere =
            FModeAnalyse == cAnalyseNormauxTavAnnuel || FModeAnalyse == cAnalyseContraignante;
        const TypeCours *pere = parPere ? tableCours.Get(cours->NumeroCoursPere) : nullptr;
        if (pere)
            // A father of weeks A and B is laid over whole periods.
            placeRequete =
                fils(cours->NumeroCoursPere,
                     AEmplacement.Place >= cours->Place ? AEmplacement.Place - cours->Place : 0,
                     AEmplacement.Domaine, pere->Periode == TypeGenrePeriode::SemaineAB);
        else
            examines.push_back(
                {ANumeroCours, AEmplacement.Place, AEmplacement.Duree, AEmplacement.Domaine});
        break;
    }
    }
    // Without a day the conflict query keeps every day.
    if (placeRequete >= placesParCycle) return true;
    // Through the father every brother counts as the father, which never stands in its own
    // way.
    const bool freresConfondus =
        pereEtudie != 0 && (FModeAnalyse == cAnalyseNormauxTavAnnuel ||
                            FModeAnalyse == cAnalyseAvecSubstitutsTavAnnuel);
    // Must match the dates chosen in ExaminerCours, as they decide which associated resources are
    // looked at.
    const TypeDateEffet dates =
        cours->StatutCours == EnseignementNormal && FModeAnalyse != cAnalyseTavSemaine
            ? FDateEffet
            : TypeDateEffet::MakeAnnuel;
    TXiRelationCoursRessource &relations = *FBaseXi.XiRelationCoursRessource;
    TRelationsParJour &parJour = TRelationsParJour::De(relations, *FBaseXi.XiCours);
    // A course in the way holds one of the resources themselves, mostly: they are read
    // first, and the resources associated with them (the dearest to find) only after.
    for (const bool associees : {false, true})
        for (const TExamine &x : examines) {
            if (x.Place >= placesParCycle) return true;
            // Not null: an entry is added to the list only for a course that was found.
            const TypeCours *c = tableCours.Get(x.Cours);
            const uint32_t pere = c->Parente == CoursFils ? c->NumeroCoursPere : 0;
            const uint64_t fin = uint64_t(x.Place) + x.Duree;
            // Weeks asked for beyond the potential of the course. They are non-empty only for a
            // course examined alone, since the weeks of children are already cut to their
            // potential.
            const TypeDomaine horsPotentiel = x.Semaines - c->DomainePotentiel;
            // Whether a relation of the resource meeting AD may stand in the way.
            const auto voisine = [&](TypeGenreRessource AGenre, uint32_t ARessource,
                                     TypeDomaine AD) {
                bool possible = false;
                const auto voir = [&](const TRelationsParJour::TypeEntree &AEntree) {
                    if (possible || AEntree.Cours == x.Cours || AEntree.Domaine.EstDisjoint(AD) ||
                        !FStatutsCherches.Contient(AEntree.Statut))
                        return;
                    // Members of the family are not compared by place, because they would move
                    // with the father. They count as possible obstacles unless the mode merges the
                    // brothers.
                    const bool famille =
                        AEntree.Pere != 0 && (AEntree.Pere == x.Cours ||
                                              AEntree.Pere == pereEtudie || AEntree.Pere == pere);
                    if (famille)
                        possible = !(freresConfondus && AEntree.Pere == pereEtudie);
                    else if (AEntree.Pere == 0 && AIgnores && AIgnores->Contains(AEntree.Cours))
                        return;
                    else
                        possible = AEntree.Jour != TRelationsParJour::SansJour &&
                                   AEntree.Place < fin &&
                                   uint64_t(AEntree.Place) + AEntree.Duree > x.Place;
                };
                // A false answer from PourJour counts as a possible obstacle, as does an entry
                // accepted by "voir".
                return !parJour.PourJour(AGenre, ARessource, placesParJour, x.Place / placesParJour,
                                         x.Cours, pere, voir, x.Place,
                                         uint32_t(std::min<uint64_t>(fin, UINT32_MAX))) ||
                       possible;
            };
            for (const uint32_t n : relations.RelationsDuCours(x.Cours)) {
                const TypeRelationCoursRessource &relation = relations.GetExistant(n);
                if (relation.GenreRessource == G::Groupe) continue;
                // With a relation on weeks 3 to 5, weeks 4 to 6 asked and a potential of 4 and 5,
                // the first part gives 4 and 5 and the second adds 6. Beyond its potential the
                // course is taken to need all its resources.
                const TypeDomaine d = (relation.DomaineRelation * x.Semaines) + horsPotentiel;
                if (d.EstVide()) continue;
                if (!associees) {
                    if (voisine(relation.GenreRessource, relation.NumeroRessource, d)) return true;
                    continue;
                }
                for (const TypeGenreRessourceEtNumero &r :
                     FBaseXi.RequetesCoursDeRessource->RessourcesAssocieesAvecSalles(
                         dates, relation.GenreRessource, relation.NumeroRessource, true, true))
                    if (voisine(r.Genre, r.Numero, d)) return true;
            }
        }
    return false;
}

TypeEnsembleCardinal
TAnalyseurSuperposition::TGenantsParCycle::GenantsDuCycle(uint32_t ACycle) const {
    TypeEnsembleCardinal r;
    for (const auto &[cours, cycles] : Genants)
        if (cycles.Contient(ACycle)) r.Add(cours);
    return r;
}

// Makes one search serve all the weeks. Genants gives, for each blocking course, the weeks where
// it blocks by itself; Incertains gives the weeks where a shared resource may overflow and which a
// search of their own must settle. Returns false, with an empty result, when the weeks cannot be
// separated this way.
bool TAnalyseurSuperposition::ChercherGenantsParCycle(uint32_t ANumeroCours,
                                                      const TypePlaceEtDuree &AEmplacement,
                                                      TGenantsParCycle &AResultat) {
    AResultat = {};
    if ((FModeAnalyse != cAnalyseNormauxTavAnnuel && FModeAnalyse != cAnalyseTavSemaine) ||
        PereEnPersonnalisation != 0)
        return false;
    const TypeCours *cours = FBaseXi.XiCours->Get(ANumeroCours);
    // A child of a father of weeks A and B is laid over whole periods, so its answer for one week
    // depends on the others.
    if (cours && cours->Parente == CoursFils && FModeAnalyse == cAnalyseNormauxTavAnnuel) {
        const TypeCours *pere = FBaseXi.XiCours->Get(cours->NumeroCoursPere);
        if (pere && pere->Periode == TypeGenrePeriode::SemaineAB) return false;
    }
    FCyclesSansFils.Vider();
    FParCycle = &AResultat;
    // Resets FParCycle on every way out, exceptions included. It points to an object of the
    // caller, and a later ordinary search would otherwise write there and return no obstacles.
    struct TFin {
        TGenantsParCycle *&P;
        ~TFin() { P = nullptr; }
    } fin{FParCycle};
    // No stop condition: an obstacle on one week must not hide those of the other weeks.
    ChercherGenants(ANumeroCours, AEmplacement, {});
    AResultat.CoursEtudie = FCoursEtudie;
    // A child without a week on a cycle leaves the father, there, without any obstacle.
    if (!FCyclesSansFils.EstVide()) {
        AResultat.Incertains = AResultat.Incertains - FCyclesSansFils;
        for (auto it = AResultat.Genants.begin(); it != AResultat.Genants.end();) {
            it->second = it->second - FCyclesSansFils;
            // A course whose weeks have all been taken off is removed, so every remaining entry
            // blocks on at least one week.
            it = it->second.EstVide() ? AResultat.Genants.erase(it) : std::next(it);
        }
    }
    return true;
}

// Examines the children in turn, each at the father's place plus its own, and unites their
// obstacles. It ends at the first kind the caller wanted to stop on.
TypeObstaclesSuperposition
TAnalyseurSuperposition::ExaminerPere(const TypeCours &APere, uint32_t ANumeroPere,
                                      const TypePlaceEtDuree &AEmplacement,
                                      TypeObstaclesSuperposition AConditionsArret) {
    FCoursPereEtudie = ANumeroPere;
    FPlacePereEtudiee = AEmplacement.Place;
    FPeriodePereEtudiee = AEmplacement.Periode;
    // Cleared once for the whole family and not in ExaminerCours, so that the courses in the way
    // of the different children add up.
    FGenantsSimples.Clear();
    (void)APere;
    TypeObstaclesSuperposition r;
    for (const uint32_t f : FBaseXi.XiCours->CoursFilsDe(ANumeroPere)) {
        const TypeCours *fils = FBaseXi.XiCours->Get(f);
        if (!fils) continue;
        TypePlaceEtDuree e;
        e.Place = AEmplacement.Place + fils->Place;
        e.Duree = fils->Duree;
        // Under a father of weeks A and B each child keeps its own period; otherwise the period of
        // the father's emplacement is imposed on it.
        e.Periode = AEmplacement.Periode == TypeGenrePeriode::SemaineAB ? fils->Periode
                                                                        : AEmplacement.Periode;
        // Three limits are crossed. With weeks 1 to 4 asked, a potential of 1 to 3 and a period
        // covering the odd weeks, the child is examined on 1 and 3.
        e.Domaine = AEmplacement.Domaine * fils->DomainePotentiel *
                    FBaseXi.ParametresAnnee->GetDomaineFrequence(FrequenceDeTypeSemaine(e.Periode));
        if (e.Domaine.EstVide()) {
            // A child with no week there: the father cannot stand at this emplacement at all.
            FGenantsSimples.Clear();
            // Covers the whole emplacement, so that ChercherGenantsParCycle also erases what the
            // earlier children had recorded.
            FCyclesSansFils = AEmplacement.Domaine;
            return {};
        }
        // Search by week: the weeks this child lacks are only noted here and taken off the result
        // at the end.
        if (FParCycle) FCyclesSansFils.AjouterDomaine(AEmplacement.Domaine - e.Domaine);
        r = r + ExaminerCours(f, *fils, e, AConditionsArret);
        if (Rencontre(r, AConditionsArret)) break;
    }
    return r;
}

// Examines one course in three steps: the relations in conflict, the linked parts of brothers when
// that option applies, then the capacity of its rooms and materials. The counts of the last step
// exist only once the candidates have been through ExaminerCandidat, so the order matters.
TypeObstaclesSuperposition
TAnalyseurSuperposition::ExaminerCours(uint32_t ANumeroCours, const TypeCours &ACours,
                                       const TypePlaceEtDuree &AEmplacement,
                                       TypeObstaclesSuperposition AConditionsArret) {
    // These four members are read by NarrowerPeriode, DomaineAnnuleEtudie and ExaminerCandidat,
    // and must be in place before the first candidate.
    FCoursEtudie = ANumeroCours;
    FEmplacementEtudie = AEmplacement;
    FDomaineEtendu = AEmplacement.Domaine - ACours.DomainePotentiel;
    // The weeks in which the day of the emplacement falls within the effective dates. For a
    // studied normal course, substitutes and historical courses outside them are ignored.
    FDomaineEffet = AEmplacement.Domaine *
                    FBaseXi.RequetesCours->DomaineDuJourEntreDates(
                        FDateEffet, int32_t(AEmplacement.Place / FPlacesParJour)) *
                    ACours.DomainePotentiel;

    // Each child starts from empty counts; otherwise the occupants met for the previous child
    // would be counted again.
    ViderOccurrences();
    TCardinalDynArray salles, materiels;
    for (const uint32_t n : FBaseXi.XiRelationCoursRessource->RelationsDuCoursSurDomaine(
             ANumeroCours, AEmplacement.Domaine)) {
        const TypeRelationCoursRessource &rel = FBaseXi.XiRelationCoursRessource->GetExistant(n);
        // A resource with a single occurrence needs no counting here, since its conflicts are
        // settled candidate by candidate.
        if (FBaseXi.RequetesRessource->NombreOccurrencesRessource(rel.GenreRessource,
                                                                  rel.NumeroRessource) < 2)
            continue;
        if (rel.GenreRessource == G::Salle) {
            // The groups are listed too, as a group may be full although the room itself still has
            // space.
            for (const uint32_t s : SalleEtGroupes(rel.NumeroRessource))
                if (!salles.contains(s)) salles.append(s);
        } else if (rel.GenreRessource == G::Materiel && !materiels.contains(rel.NumeroRessource))
            materiels.append(rel.NumeroRessource);
    }

    FDomaineAnnule.Vider();
    // The cancelled weeks depend on the studied course and its emplacement, so the value kept for
    // the previous child no longer holds.
    FDomaineAnnuleEnCache = false;

    // When the father itself is laid just past the grid, its children take that same value: adding
    // their own place to it would mean nothing.
    const uint32_t placeRequete = FCoursPereEtudie != 0 && FPlacePereEtudiee == FPlacesParCycle
                                      ? FPlacesParCycle
                                      : AEmplacement.Place;
    const TypeDateEffet dates =
        FStatutEtudie == EnseignementNormal && FModeAnalyse != cAnalyseTavSemaine
            ? FDateEffet
            : TypeDateEffet::MakeAnnuel;

    // In this mode the search changes the base: the weeks concerned are taken from the substitutes
    // of the course. It has to happen before the conflict query, which would otherwise still
    // return their relations.
    if (FStatutEtudie == EnseignementNormal && FModeAnalyse == cAnalyseAvecSubstitutsTavAnnuel &&
        FModeCompteAnnulations == cAnnulationsModeReentrant) {
        const TypeDomaine semaines = FBaseXi.RequetesCours->DomaineDuJourEntreDates(
            FDateEffet, int32_t(AEmplacement.Place / FPlacesParJour));
        const TCardinalDynArray substituts =
            FBaseXi.XiRelationCoursSubstitut->SubstitutsDuCours(ANumeroCours);
        if (!substituts.isEmpty()) {
            const TPtr<IServiceSubstitut> service = AccesServiceSubstitut(FBaseXi);
            for (const uint32_t s : substituts)
                service->EnleverDomaineSubstitutMemeVerrouille(s, semaines, ANumeroCours);
        }
    }

    TypeObstaclesSuperposition r;
    // Only a candidate covering one of the studied places can stand in the way (below): the
    // query leaves the others of the day out.
    FBaseXi.RequetesCoursDeRessource->RelationsCoursRessourceEnConflit(
        FRelations, dates, ANumeroCours, FStatutsCherches, placeRequete, AEmplacement.Domaine, true,
        true, AEmplacement.Duree);
    // FRelations is a shared buffer that the next query overwrites, so each loop has to be
    // finished before the next query is made.
    for (const TypeRelationCoursRessource &rel : std::as_const(FRelations)) {
        r = r + ExaminerCandidat(rel);
        if (Rencontre(r, AConditionsArret)) return r;
    }

    // Brothers sharing pupils through linked parts are added only while a father is being
    // personalised, with the option on, and for dates that do not cover the whole year.
    if (PereEnPersonnalisation != 0 &&
        OptionsDizudo.GestionSemaines.EmpecherElevesEnCommunCoursFreres &&
        !FBaseXi.RequetesDateEffet->CouvreToutLAnnee(FDateEffet)) {
        FBaseXi.RequetesCoursDeRessource->RelationsDesFilsAvecPartiesLiees(
            FRelations, PereEnPersonnalisation, ANumeroCours, AEmplacement.Domaine);
        for (const TypeRelationCoursRessource &rel : std::as_const(FRelations)) {
            r = r + ExaminerCandidat(rel);
            if (Rencontre(r, AConditionsArret)) return r;
        }
    }

    const auto tester = [&](G AGenre, const TCardinalDynArray &ARessources) {
        for (const uint32_t n : ARessources) {
            TypeEnsembleCardinal blames;
            r = r + TesterRessourceMultiple(AGenre, n, AConditionsArret, blames);
            // Added after each resource, because TesterRessourceMultiple leaves out the courses
            // already listed: one blamed for the first room no longer weighs on the second.
            FGenantsSimples.Add(blames);
            if (Rencontre(r, AConditionsArret)) return true;
        }
        return false;
    };
    if (!tester(G::Salle, salles)) tester(G::Materiel, materiels);
    return r;
}

// Gives the weeks in which the studied course is cancelled, which no longer oppose it to a
// substitute. Computed at the first request and kept for the other candidates of the same course.
// The mode decides whether the service, the recorded causes or nothing is consulted.
TypeDomaine TAnalyseurSuperposition::DomaineAnnuleEtudie() {
    if (FDomaineAnnuleEnCache) return FDomaineAnnule;
    FDomaineAnnuleEnCache = true;
    const TypeDomaine d = FEmplacementEtudie.Domaine;
    const auto nonAssure = [&](TypeCausesAnnulationCours ACauses) {
        return FBaseXi.RequetesSubstituts->DomaineCoursNonAssure(FCoursEtudie, d, ACauses);
    };
    switch (FModeAnalyse) {
    case cAnalyseNormauxTavAnnuel:
    case cAnalyseTavSemaine: FDomaineAnnule = nonAssure(SansFairePlace); break;
    case cAnalyseAvecSubstitutsTavAnnuel:
    case cAnalyseContraignante:
        switch (FModeCompteAnnulations) {
        case cAnnulationsModeNormal:
            FDomaineAnnule =
                AccesServiceCours(FBaseXi)->DomaineAnnulation(FCoursEtudie, FEmplacementEtudie);
            break;
        case cAnnulationsModeIgnorer: FDomaineAnnule.Vider(); break;
        case cAnnulationsModeMemePlace:
        case cAnnulationsModeReentrant: FDomaineAnnule = nonAssure(SansFairePlace); break;
        }
        break;
    case cAnalyseNouvellesSuperpositions: FDomaineAnnule = nonAssure(ToutesCausesAnnulation); break;
    }
    return FDomaineAnnule;
}

// Decides what one relation means for the studied course. The weeks in "d" shrink from filter to
// filter, and the candidate is dropped once none is left. A survivor either blocks by itself and
// is classed at once, or is recorded for the capacity test, in which case the result is empty.
TypeObstaclesSuperposition
TAnalyseurSuperposition::ExaminerCandidat(const TypeRelationCoursRessource &ARelation) {
    const uint32_t x = ARelation.NumeroCours;
    const TypeCours *cx = FBaseXi.XiCours->Get(x);
    if (!cx) return {};
    const TypeCours &c = *cx;
    const uint32_t pereX = PereOuLuiMeme(x, c);
    if (c.Parente == CoursPere) return {};
    // Compares the father as well, so ignoring a father also ignores its children.
    if (CousinAIgnorer != 0 && (x == CousinAIgnorer || pereX == CousinAIgnorer)) return {};

    TypeDomaine d = ARelation.DomaineRelation;
    // Whether the candidate goes when it counts nowhere but on AEcartes. Cycle by cycle, it
    // goes from those cycles alone.
    const auto ecarter = [&](TypeDomaine AEcartes) {
        // With the candidate on weeks 3 and 4 and week 4 to be set aside, the ordinary search
        // keeps both weeks, since one still counts; the search by week goes on with 3 alone.
        if (!FParCycle) return d <= AEcartes;
        d = d - AEcartes;
        return d.EstVide();
    };
    const TXiRelationCoursSubstitut &substitutions = *FBaseXi.XiRelationCoursSubstitut;
    // A substitute and the course it replaces do not hinder each other on the weeks of the
    // substitution. The test after this one is the same with the roles reversed.
    if (EstSubstitutOuHisto(c.StatutCours) && EstNormalOuHisto(FStatutEtudie) &&
        ecarter(substitutions.DomaineDeSubstitution(FCoursEtudie, x)))
        return {};
    if (EstNormalOuHisto(c.StatutCours) && EstSubstitutOuHisto(FStatutEtudie) &&
        ecarter(substitutions.DomaineDeSubstitution(x, FCoursEtudie)))
        return {};
    // "d - FDomaineEffet" covers all of "d" exactly when the candidate has no week within the
    // effective dates, and then it goes. Search by week, the subtraction leaves the weeks they
    // have in common.
    if (EstSubstitutOuHisto(c.StatutCours) && FStatutEtudie == EnseignementNormal &&
        ecarter(d - FDomaineEffet))
        return {};

    const TypeEtatCours etat = FBaseXi.XiCours->GetEtat(x);
    uint32_t p = 0;
    // Stays true for the members of the studied family, whose place is worked out from the
    // emplacement under study or from their place in the father, not read from the timetable.
    bool frere = true;
    if (FCoursPereEtudie != 0 && c.Parente == CoursFils && c.NumeroCoursPere == FCoursPereEtudie)
        p = FPlacePereEtudiee + c.Place;
    else if (pereX == FCoursEtudie)
        p = FEmplacementEtudie.Place;
    else if (!EstPlace(etat) && PereEnPersonnalisation != 0 && c.Parente == CoursFils &&
             c.NumeroCoursPere == PereEnPersonnalisation)
        p = c.Place;
    else {
        if (!EstPlace(etat)) return {};
        // While the father being personalised is itself not placed, only its family can stand in
        // the way.
        if (PereEnPersonnalisation != 0 &&
            !EstPlace(FBaseXi.XiCours->GetEtat(PereEnPersonnalisation)))
            return {};
        frere = false;
        // A child whose father cannot be found is dropped before its place is asked for.
        if (c.Parente == CoursFils && !FBaseXi.XiCours->Get(c.NumeroCoursPere)) return {};
        p = FBaseXi.XiCours->GetPlace(x);
    }

    const TypePlaceEtDuree &e = FEmplacementEtudie;
    // The intervals exclude their end: an emplacement at 10 for 2 covers 10 and 11, so a candidate
    // at 12 passes while one at 8 for 3 reaches place 10 and overlaps.
    if (!(uint64_t(p) < uint64_t(e.Place) + e.Duree && uint64_t(p) + c.Duree > e.Place)) return {};

    // Where the studied course is cancelled, a substitute may take its place. If it is cancelled
    // on weeks 8 and 9, a candidate on 8 alone goes, whereas one on 9 and 10 stays with both
    // weeks. On the weekly timetable the candidate also stays when the whole emplacement is
    // cancelled.
    if (EstNormalOuHisto(FStatutEtudie) && EstSubstitutOuHisto(c.StatutCours) &&
        c.StatutCours != FStatutEtudie) {
        const TypeDomaine annule = DomaineAnnuleEtudie();
        if (FParCycle) {
            // On one cycle of the weekly timetable the emplacement is cancelled wherever the
            // candidate's weeks are, or the candidate's weeks are not: it always stays.
            if (FModeAnalyse != cAnalyseTavSemaine && ecarter(annule)) return {};
        } else if (d <= annule && !(FModeAnalyse == cAnalyseTavSemaine && e.Domaine <= annule))
            return {};
    }

    // The opposite case: the weeks in which the candidate itself is cancelled. The mode and the
    // two statuses decide whether they free the resource.
    if (EstNormalOuHisto(c.StatutCours) && x != FCoursPereEtudie && x != FCoursEtudie) {
        const bool etudieSubstitut = EstSubstitutOuHisto(FStatutEtudie);
        bool avecAnnulations = false;
        switch (FModeAnalyse) {
        case cAnalyseTavSemaine: avecAnnulations = true; break;
        case cAnalyseNormauxTavAnnuel:
        case cAnalyseAvecSubstitutsTavAnnuel:
        case cAnalyseContraignante:
            avecAnnulations = etudieSubstitut || c.StatutCours == EnseignementHistorique;
            break;
        case cAnalyseNouvellesSuperpositions: avecAnnulations = etudieSubstitut; break;
        }
        if (avecAnnulations) {
            const TypeDomaine n =
                FBaseXi.RequetesSubstituts->DomaineCoursNonAssure(x, d, ToutesCausesAnnulation);
            if (!n.EstVide()) {
                // Keeps the weeks already cancelled for that course, unless the studied course is
                // its own substitute.
                if (substitutions.RelationNormalSubstitut(x, FCoursEtudie) == 0)
                    FCousinsDejaAnnules[x] = n;
                // Unlike the filters above, this one removes weeks in the ordinary search too: a
                // candidate on 5, 6 and 7 cancelled on 6 goes on with 5 and 7.
                d = d - n;
                if (d.EstVide()) return {};
            }
        }
    }

    // The family is laid hypothetically, so its potential weeks count; any other course counts on
    // the weeks it really has.
    d = d * (frere ? c.DomainePotentiel : c.DomaineCours);
    d = NarrowerPeriode(x, c, d);
    if (d.EstVide()) return {};

    const G genre = ARelation.GenreRessource;
    const uint32_t ressource = ARelation.NumeroRessource;
    // The cycles where the candidate holds the resource alone against the studied course.
    TypeDomaine uniques = d;
    if (genre == G::Professeur) {
        if (FBaseXi.RequetesRessource->NombreOccurrencesRessource(genre, ressource) >= 2)
            uniques.Vider();
    } else if (genre == G::Salle || genre == G::Materiel) {
        // A room or material blocks alone only if it has a single occurrence and the studied
        // course itself uses it. A room met merely through a common group is left to the count of
        // the group.
        uniques.Vider();
        if (FBaseXi.RequetesRessource->NombreOccurrencesRessource(genre, ressource) < 2) {
            const TRequetesCoursDeRessource &requetes = *FBaseXi.RequetesCoursDeRessource;
            const auto duCours = [&](TypeDomaine ADomaine) {
                return requetes.EstRessourceDuCours(genre, ressource, FCoursEtudie, ADomaine,
                                                    false);
            };
            // On weeks beyond its potential the course is asked about over all weeks: a question
            // limited to those weeks would not reflect the resources it has elsewhere.
            const TypeDomaine etendu = d * FDomaineEtendu;
            if (!FParCycle) {
                if (duCours(etendu.EstVide() ? d : DomainePlein)) uniques = d;
            } else {
                // What one cycle's search asks of that cycle alone.
                if (!etendu.EstVide() && duCours(DomainePlein)) uniques = etendu;
                const TypeDomaine propres = d - etendu;
                // One question over all the weeks comes first and spares up to 62 single ones when
                // the answer is no. With weeks 3 and 8 left and a yes for 8 alone, only 8 enters
                // "uniques".
                if (!propres.EstVide() && duCours(propres))
                    for (uint32_t cycle = 1; cycle <= 62; ++cycle)
                        if (propres.Contient(cycle)) {
                            TypeDomaine un;
                            un.AjouterCycle(cycle);
                            if (duCours(un)) uniques.AjouterCycle(cycle);
                        }
            }
        }
    }

    // The studied course and its family occupy the resource but are not obstacles to themselves.
    // Children of the father being personalised are the exception and do count.
    const bool compte =
        x != FCoursEtudie &&
        !(frere && !(c.Parente == CoursFils && c.NumeroCoursPere == PereEnPersonnalisation &&
                     PereEnPersonnalisation != 0));
    if (FParCycle) {
        // The weeks are shared out between the two ways of counting. With "d" on 1, 2 and 3 and
        // "uniques" on 2, weeks 1 and 3 go to the occurrences and week 2 to the simple obstacles.
        // The findings go to FParCycle, hence the empty result below.
        const TypeDomaine enregistres = compte ? d - uniques : d;
        if (!enregistres.EstVide() && EstGenreMultiple(genre))
            EnregistrerOccurrences(x, c, p, genre, ressource, enregistres);
        const TypeDomaine simples = d - enregistres;
        if (!simples.EstVide() && pereX != FCoursPereEtudie && pereX != FCoursEtudie)
            FParCycle->Genants[x].AjouterDomaine(simples);
        return {};
    }
    // In the ordinary search the choice is made for the candidate as a whole: one week held alone
    // is enough to make it a simple obstacle.
    if (uniques.EstVide() || !compte) {
        if (EstGenreMultiple(genre)) EnregistrerOccurrences(x, c, p, genre, ressource, d);
        return {};
    }
    if (pereX != FCoursPereEtudie && pereX != FCoursEtudie && x != FCoursEtudie) {
        FGenantsSimples.Add(x);
        return Classer(x, c, d);
    }
    return {};
}

bool TAnalyseurSuperposition::ResiduIllicite(uint32_t APere, const TypeCours &ARecord,
                                             TypeDomaine ADomaine) const {
    if (ARecord.Periode != TypeGenrePeriode::SemaineAB) return false;
    const TypeDomaine residu = FBaseXi.RequetesDomaines->DomaineDePeriodesCalendrier(
                                   ARecord.DomainePotentiel, ARecord.NumeroCalendrier) *
                               (ARecord.DomainePotentiel - ADomaine);
    TParametresAnnee &annee = *FBaseXi.ParametresAnnee;
    for (const uint32_t f : FBaseXi.XiCours->CoursFilsDe(APere)) {
        const TypeCours *fils = FBaseXi.XiCours->Get(f);
        if (!fils) continue;
        if (fils->Periode == TypeGenrePeriode::SemaineA &&
            (residu * annee.GetDomaineFrequence(TypeFrequencePlace::QZ1)).EstVide())
            return true;
        if (fils->Periode == TypeGenrePeriode::SemaineB &&
            (residu * annee.GetDomaineFrequence(TypeFrequencePlace::QZ2)).EstVide())
            return true;
    }
    return false;
}

// Describes a course in the way by a set of kinds, which callers compare with their stop
// conditions. rasGenantsSimples is always present; the others depend on the state, status,
// calendar and locked weeks. ADomaine must hold only the weeks where the course is really in the
// way.
TypeObstaclesSuperposition TAnalyseurSuperposition::Classer(uint32_t ANumero,
                                                            const TypeCours &ACours,
                                                            TypeDomaine ADomaine) const {
    TypeObstaclesSuperposition r{rasGenantsSimples};
    const TypeEtatCours etat = FBaseXi.XiCours->GetEtat(ANumero);
    if (etat == Impose) r.Inclure(rasGenantsVerrouillesRouges);
    if (FModeAnalyse != cAnalyseTavSemaine && ACours.StatutCours == EnseignementNormal) {
        const TypeDomaine clotures =
            FBaseXi.RequetesDomaines->DomaineClotureCalendrier(ACours.NumeroCalendrier);
        // A course that cannot be split is judged on all its weeks. In the way on week 20 only, it
        // still counts as closed if it also takes place in a closed week 3.
        if (!(ADomaine * clotures).EstVide() ||
            (!ACours.Fractionnable && !(ACours.DomaineCours * clotures).EstVide()))
            r.Inclure(rasGenantsClotures);
    }
    const TypeDomaine verrous = FBaseXi.ParametresConfiguration->GetDomaineVerrouCycles();
    const auto verrouillage = [&](O ADont, O AVerrouilles, O ANonVerrouilles) {
        r.Inclure(ADont);
        // Both kinds may be set together: in the way on weeks 4 and 5 with only 4 locked, the
        // course is partly locked and partly free.
        if (!(ADomaine * verrous).EstVide()) r.Inclure(AVerrouilles);
        if (!(ADomaine - verrous).EstVide()) r.Inclure(ANonVerrouilles);
    };
    switch (ACours.StatutCours) {
    case EnseignementRemplacement:
        verrouillage(rasGenantsSimplesDontSubstituts, rasGenantsSimplesDontSubstitutsVerrouilles,
                     rasGenantsSimplesDontSubstitutsNonVerrouilles);
        break;
    case EnseignementHistorique:
        verrouillage(rasGenantsSimplesDontHistoriques, rasGenantsSimplesDontHistoriquesVerrouilles,
                     rasGenantsSimplesDontHistoriquesNonVerrouilles);
        break;
    case EnseignementNormal:
        // A normal course not yet placed, such as a brother during personalisation, is not given
        // this kind.
        if (EstPlace(etat)) r.Inclure(rasGenantsSimplesDontNormaux);
        if (PereEnPersonnalisation != 0 && ACours.Parente == CoursFils &&
            ACours.NumeroCoursPere == PereEnPersonnalisation)
            r.Inclure(rasGenantsFreres);
        else if (ACours.Parente == CoursPere && ResiduIllicite(ANumero, ACours, ADomaine))
            r.Inclure(rasGenantsAvecResiduIllicite);
        break;
    case ConseilDeClasse: break;
    }
    return r;
}

// Adds a course to the occupation of its resource and, for a room, of its groups. Nothing is
// judged here: TesterRessourceMultiple and GetNbOccurrencesLibres read the counts afterwards.
void TAnalyseurSuperposition::EnregistrerOccurrences(uint32_t ANumero, const TypeCours &ACours,
                                                     uint32_t APlace, G AGenre, uint32_t ARessource,
                                                     TypeDomaine ADomaine) {
    const bool parPere =
        FModeAnalyse == cAnalyseNormauxTavAnnuel ||
        FModeAnalyse == cAnalyseAvecSubstitutsTavAnnuel ||
        (FModeAnalyse == cAnalyseContraignante && ACours.StatutCours == EnseignementNormal);
    // Children filed under their father share one record, so they are later blamed or kept
    // together and the father's number is what gets reported.
    const uint32_t cle = parPere ? PereOuLuiMeme(ANumero, ACours) : ANumero;
    TypeDomaine w = ADomaine;
    // A cancelled week takes up no occurrence. The studied course is exempt: its presence at the
    // emplacement is the very thing being tested.
    if (EstNormalOuHisto(ACours.StatutCours) && ANumero != FCoursEtudie && !w.EstVide())
        w = w -
            FBaseXi.RequetesSubstituts->DomaineCoursNonAssure(ANumero, w, ToutesCausesAnnulation);
    const TCardinalDynArray ressources =
        AGenre == G::Salle ? SalleEtGroupes(ARessource) : TCardinalDynArray{ARessource};
    TypeObstaclesSuperposition kinds;
    bool classe = false;
    for (const uint32_t r : ressources) {
        const int32_t nb = FBaseXi.RequetesRessource->NombreOccurrencesRessource(AGenre, r);
        // Single resources are not counted, but the loop goes on, since a single room can belong
        // to a group with several occurrences.
        if (nb <= 1) continue;
        std::unique_ptr<TInfoRessource> &info = FInfosParGenreRessource[size_t(AGenre)][r];
        if (!info) {
            info = std::make_unique<TInfoRessource>();
            info->FNbOccurrencesAutorisees = nb;
        }
        std::unique_ptr<TInfoOccurrences> &occ = info->FOccurrences[cle];
        if (!occ) occ = std::make_unique<TInfoOccurrences>(FEmplacementEtudie);
        if (w.EstVide()) continue;
        // Classed at the first useful resource and reused for the groups, as the kinds do not
        // depend on the resource.
        if (!classe) {
            kinds = Classer(ANumero, ACours, w);
            classe = true;
        }
        occ->FObstacles = occ->FObstacles + kinds;
        occ->AjouterOccurrence(APlace, ACours.Duree, w);
    }
}

// Checks one shared resource against its capacity and names in ABlames the courses to move. If no
// set of separate culprits explains the excess, it reports a collective obstacle with no names.
TypeObstaclesSuperposition
TAnalyseurSuperposition::TesterRessourceMultiple(G AGenre, uint32_t ARessource,
                                                 TypeObstaclesSuperposition AConditionsArret,
                                                 TypeEnsembleCardinal &ABlames) const {
    const TInfoRessource *info = InfoRessource(AGenre, ARessource);
    if (!info) return {};
    const int32_t c = info->FNbOccurrencesAutorisees;
    if (FParCycle) {
        // Counting every key, the simple obstacles too, bounds what one cycle's search counts.
        TInfoOccurrences tous(FEmplacementEtudie);
        for (const auto &[cle, occ] : info->FOccurrences) tous.AjouterInfo(*occ);
        FParCycle->Incertains.AjouterDomaine(tous.DomaineOuDepasse(c));
        return {};
    }
    // "forces" sums the courses that cannot be asked to leave: the studied one, its father's
    // record, and those showing a kind the caller refuses to meet. "total" sums everybody.
    TInfoOccurrences forces(FEmplacementEtudie), total(FEmplacementEtudie);
    TypeObstaclesSuperposition kf;
    const auto estForce = [&](uint32_t ACle, const TInfoOccurrences &AOcc) {
        return Rencontre(AOcc.FObstacles, AConditionsArret) || ACle == FCoursEtudie ||
               (FCoursPereEtudie != 0 && ACle == FCoursPereEtudie);
    };
    for (const auto &[cle, occ] : info->FOccurrences) {
        // Already an obstacle through another resource: it is treated as gone and frees its
        // occurrence here.
        if (FGenantsSimples.Contains(cle)) continue;
        if (estForce(cle, *occ)) {
            forces.AjouterInfo(*occ);
            kf = kf + occ->FObstacles;
        }
        total.AjouterInfo(*occ);
    }
    if (total.DomaineOuDepasse(c).EstVide()) return {};

    // The room the forced keys leave, per place and cycle.
    forces.Decrementer(Bits(FEmplacementEtudie.Domaine), c);
    // Subtracting the capacity and changing the sign gives capacity minus forced occupants. With a
    // capacity of 3 and 2 forced courses, the count goes from 2 to -1, then to 1 place left.
    forces.Multiplier(-1);
    TypeObstaclesSuperposition r;
    TInfoOccurrences restants(FEmplacementEtudie);
    for (const auto &[cle, occ] : info->FOccurrences) {
        if (FGenantsSimples.Contains(cle)) continue;
        if (!estForce(cle, *occ)) {
            // Blamed if it does not fit by itself in the room left: with 1 place left, a course
            // counting 2 is blamed and one counting 1 is not.
            bool blame = !occ->DomaineOuDepasse(forces).EstVide();
            // Facing a normal or historical course, a replacement is blamed as soon as the
            // resource overflows, even if it would fit by itself.
            if (!blame && EstNormalOuHisto(FStatutEtudie)) {
                const TypeCours *k = FBaseXi.XiCours->Get(cle);
                blame = k && k->StatutCours == EnseignementRemplacement;
            }
            if (blame) {
                ABlames.Add(cle);
                r = r + occ->FObstacles;
                continue;
            }
        }
        restants.AjouterInfo(*occ);
    }
    // Still too many without the blamed courses. With a capacity of 2, the studied course and two
    // others counting 1 each, each of the two fits in the 1 place left, yet together they make 3.
    // Nobody in particular is at fault, so the names are withdrawn.
    if (!restants.DomaineOuDepasse(c).EstVide()) {
        ABlames.Clear();
        return kf + TypeObstaclesSuperposition{rasGenantsCollectifs};
    }
    return r;
}

// Replaces the content of the set with the courses of the last ordinary search. A search by week
// leaves its courses in its own result instead.
void TAnalyseurSuperposition::GetGenantsSimples(TypeEnsembleCardinal &ATabEnRetour) const {
    ATabEnRetour = FGenantsSimples;
}

TCardinalDynArray TAnalyseurSuperposition::GetListeGenantsSimples() const {
    return FGenantsSimples.GetItems();
}

// Compares with the last course examined, which is a child when the search went through a father.
void TAnalyseurSuperposition::GetDetailGenantsSimples(TypeEnsembleCardinal &ANormaux,
                                                      TypeEnsembleCardinal &ASubstituts,
                                                      TypeEnsembleCardinal &AHisto,
                                                      TypeEnsembleCardinal &AFreresNormaux) const {
    DetaillerGenants(FCoursEtudie, FGenantsSimples, ANormaux, ASubstituts, AHisto, AFreresNormaux);
}

// Sorts a list of obstacles by status, emptying the four sets first. Courses that no longer exist
// and class councils go into none of them. It needs no previous search, as the studied course is
// passed in.
void TAnalyseurSuperposition::DetaillerGenants(uint32_t ACoursEtudie,
                                               const TypeEnsembleCardinal &AGenants,
                                               TypeEnsembleCardinal &ANormaux,
                                               TypeEnsembleCardinal &ASubstituts,
                                               TypeEnsembleCardinal &AHisto,
                                               TypeEnsembleCardinal &AFreresNormaux) const {
    ANormaux.Clear();
    ASubstituts.Clear();
    AHisto.Clear();
    AFreresNormaux.Clear();
    const TypeCours *etudie = FBaseXi.XiCours->Get(ACoursEtudie);
    for (const uint32_t n : AGenants) {
        const TypeCours *c = FBaseXi.XiCours->Get(n);
        if (!c) continue;
        switch (c->StatutCours) {
        case EnseignementNormal: {
            // Places of children are relative to their common father and can be compared directly.
            // A brother that does not overlap the studied child, or whose period is incompatible,
            // is listed with the normal courses.
            const bool frere = etudie && etudie->Parente == CoursFils && c->Parente == CoursFils &&
                               c->NumeroCoursPere == etudie->NumeroCoursPere &&
                               c->Place < etudie->Place + etudie->Duree &&
                               c->Place + c->Duree > etudie->Place &&
                               TypePlaceEtDuree::PeriodesCompatibles(c->Periode, etudie->Periode);
            (frere ? AFreresNormaux : ANormaux).Add(n);
            break;
        }
        case EnseignementRemplacement: ASubstituts.Add(n); break;
        case EnseignementHistorique: AHisto.Add(n); break;
        case ConseilDeClasse: break;
        }
    }
}

// Tells how many occurrences of a resource remain throughout the course, at its busiest place and
// week. It reuses the search members and overwrites the studied course and the counts, so the
// details of an earlier search must be read before calling it.
int32_t TAnalyseurSuperposition::GetNbOccurrencesLibres(uint32_t ANumeroCours, G AGenreRessource,
                                                        uint32_t ANumeroRessource,
                                                        TypeDomaine ADomaine, bool AMaxDesFils,
                                                        bool AQuotidien) {
    const TypeCours *k = FBaseXi.XiCours->Get(ANumeroCours);
    if (!k) return 0;
    const int32_t c =
        FBaseXi.RequetesRessource->NombreOccurrencesRessource(AGenreRessource, ANumeroRessource);
    if (k->Parente == CoursPere) {
        // Neutral starting values: a father with no children returns 0 for the maximum and INT_MAX
        // for the minimum.
        int32_t v = AMaxDesFils ? 0 : INT_MAX;
        for (const uint32_t f : FBaseXi.XiCours->CoursFilsDe(ANumeroCours)) {
            const int32_t nf = GetNbOccurrencesLibres(f, AGenreRessource, ANumeroRessource,
                                                      ADomaine, false, false);
            if (AMaxDesFils) {
                v = std::max(v, nf);
                // No child can have more free occurrences than the capacity, so the maximum is
                // settled.
                if (v >= c) break;
            } else {
                v = std::min(v, nf);
                if (v < 1) break;
            }
        }
        return v;
    }
    const TypeCours cours = *k;
    FCoursEtudie = ANumeroCours;
    FEmplacementEtudie =
        TypePlaceEtDuree::Create(FBaseXi.XiCours->GetPlace(ANumeroCours), cours.Duree,
                                 cours.Periode, cours.DomaineCours * ADomaine);
    ViderOccurrences();
    FPlacesParCycle = FBaseXi.ParametresGrille->GetPlacesParCycle();
    const TypePlaceEtDuree &e = FEmplacementEtudie;
    const TypeEnsembleStatut statuts =
        AQuotidien ? TypeEnsembleStatut{EnseignementNormal, EnseignementRemplacement,
                                        EnseignementHistorique}
                   : TypeEnsembleStatut{EnseignementNormal};
    for (const uint32_t n : FBaseXi.XiRelationCoursRessource->RelationsDeRessourceParStatut(
             AGenreRessource, ANumeroRessource, statuts, DomainePlein, false)) {
        const TypeRelationCoursRessource &rel = FBaseXi.XiRelationCoursRessource->GetExistant(n);
        const TypeCours *x = FBaseXi.XiCours->Get(rel.NumeroCours);
        if (!x || x->Parente == CoursPere || !EstPlace(FBaseXi.XiCours->GetEtat(rel.NumeroCours)))
            continue;
        const uint32_t p = FBaseXi.XiCours->GetPlace(rel.NumeroCours);
        if (!(uint64_t(p) < uint64_t(e.Place) + e.Duree && uint64_t(p) + x->Duree > e.Place))
            continue;
        const TypeDomaine w = rel.DomaineRelation * e.Domaine;
        if ((x->DomaineCours * w).EstVide()) continue;
        EnregistrerOccurrences(rel.NumeroCours, *x, p, AGenreRessource, ANumeroRessource, w);
    }
    // Starts from the full capacity and only goes down. For a room, the tightest of the room and
    // its groups decides.
    int32_t v = c;
    const TCardinalDynArray ressources = AGenreRessource == G::Salle
                                             ? SalleEtGroupes(ANumeroRessource)
                                             : TCardinalDynArray{ANumeroRessource};
    for (const uint32_t r : ressources) {
        const TInfoRessource *info = InfoRessource(AGenreRessource, r);
        if (!info) continue;
        TInfoOccurrences somme(e);
        for (const auto &[cle, occ] : info->FOccurrences) somme.AjouterInfo(*occ);
        // Negative values now mean free occurrences. With a capacity of 3 and 2 occupants at the
        // busiest place, the maximum is -1 and one remains. INT_MIN marks a place without a value
        // for these weeks and is skipped, which also avoids negating it.
        somme.Decrementer(Bits(e.Domaine), info->FNbOccurrencesAutorisees);
        for (int32_t i = 0; i < somme.NbVecteurs(); ++i) {
            const int32_t m = somme.GetVecteur(i).GetValeurMax(Bits(e.Domaine));
            if (m != INT_MIN) v = std::min(v, -m);
        }
        if (v < 1) return 0;
    }
    return v;
}

// Shows four kinds only, so other kinds leave no trace in the text; an empty set gives "[ ]".
QString TAnalyseurSuperposition::StrObstaclesSuperposition(TypeObstaclesSuperposition AObstacles) {
    QString r = QStringLiteral("[");
    if (AObstacles.Contient(rasGenantsVerrouillesRouges)) r += QStringLiteral(" VerrouRouge");
    if (AObstacles.Contient(rasGenantsClotures)) r += QStringLiteral(" Clôture");
    if (AObstacles.Contient(rasGenantsCollectifs)) r += QStringLiteral(" Collectif");
    if (AObstacles.Contient(rasGenantsSimples)) r += QStringLiteral(" Simple");
    return r + QStringLiteral(" ]");
}

// --- free routines ---

bool CoursPlacableSansGenant(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ACours,
                             uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                             TypeDomaine ADomaine) {
    const TypeCours *c = ABase.XiCours->Get(ACours);
    // Only an existing normal course can be placed this way; anything else is refused without a
    // search.
    if (!c || c->StatutCours != EnseignementNormal) return false;
    TAnalyseurSuperposition a(ABase, ADateEffet, cAnalyseNormauxTavAnnuel, cAnnulationsModeNormal);
    const TypeObstaclesSuperposition arret{rasGenantsVerrouillesRouges,  rasGenantsClotures,
                                           rasGenantsCollectifs,         rasGenantsSimples,
                                           rasGenantsAvecResiduIllicite, rasHorsGrille};
    return !a.GenantsExistent(ACours, TypePlaceEtDuree::Create(APlace, ADuree, APeriode, ADomaine),
                              arret);
}

TCardinalDynArray GenantsSimplesCoursHypothetique(TBaseViVur &ABase,
                                                  const TypeDateEffet &ADateEffet, G AGenre,
                                                  uint32_t ARessource,
                                                  const TypePlaceEtDuree &AEmplacement,
                                                  uint32_t ACoursAIgnorer, bool &ACollectif) {
    ACollectif = false;
    if (AEmplacement.Place >= ABase.ParametresGrille->GetPlacesParCycle() ||
        AEmplacement.Domaine.EstVide() || AEmplacement.Duree == 0)
        return {};
    // Declared before the course is created and before the analyser, so it outlives both the
    // analysis and the reading of its result.
    TTransactionAbandonnee transaction(ABase);
    TypeCours contenu;
    ABase.XiCours->ValeursParDefautDe(contenu);
    contenu.NumeroMatiere = ABase.XiMatiere->NumeroMatiereVide();
    const TypeGenreRessourceEtNumero ressource{AGenre, ARessource};
    const uint32_t n = AccesServiceCours(ABase)->CreerCoursPlace(
        ADateEffet, contenu, std::span(&ressource, 1), AEmplacement);
    // If the course cannot be created there is nothing to analyse: the list is empty and
    // ACollectif stays false.
    if (n == 0) return {};
    TAnalyseurSuperposition a(ABase, ADateEffet, cAnalyseNormauxTavAnnuel, cAnnulationsModeNormal);
    a.CousinAIgnorer = ACoursAIgnorer;
    // Searched without a stop condition, since the full list is returned next; the call must come
    // before the list is read.
    ACollectif = a.ChercherGenants(n, AEmplacement, {}).Contient(rasGenantsCollectifs);
    return a.GetListeGenantsSimples();
}

bool CoursCopieAvecRessourceEnGenant(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, G AGenre,
                                     uint32_t ARessource, const TypePlaceEtDuree &AEmplacement,
                                     uint32_t ACoursModele) {
    const uint32_t ppc = ABase.ParametresGrille->GetPlacesParCycle();
    const uint32_t ppj = std::max(ABase.ParametresGrille->GetPlacesParJour(), 1u);
    const uint64_t fin = uint64_t(AEmplacement.Place) + AEmplacement.Duree;
    // An emplacement that is empty, past the grid or across two days answers false, meaning no
    // obstacle. The zero duration is tested before "fin - 1" is computed.
    if (ACoursModele == 0 || AEmplacement.Domaine.EstVide() || AEmplacement.Duree == 0 ||
        fin > ppc || AEmplacement.Place / ppj != uint32_t(fin - 1) / ppj)
        return false;
    const TypeCours *modele = ABase.XiCours->Get(ACoursModele);
    TTransactionAbandonnee transaction(ABase);
    TypeCours contenu;
    ABase.XiCours->ValeursParDefautDe(contenu);
    if (modele) {
        contenu.NumeroMatiere = modele->NumeroMatiere;
        contenu.NumeroAlternance = modele->NumeroAlternance;
        contenu.NumeroPonderation = modele->NumeroPonderation;
    }
    const TypeGenreRessourceEtNumero ressource{AGenre, ARessource};
    const uint32_t n = AccesServiceCours(ABase)->CreerCoursPlace(
        ADateEffet, contenu, std::span(&ressource, 1), AEmplacement);
    // Here a failed creation counts as an obstacle, unlike in GenantsSimplesCoursHypothetique.
    if (n == 0) return true;
    TAnalyseurSuperposition a(ABase, ADateEffet, cAnalyseNormauxTavAnnuel, cAnnulationsModeNormal);
    // The model plays the father being personalised, so its children count as brothers in the way
    // even when they are not placed.
    a.PereEnPersonnalisation = ACoursModele;
    return a.GenantsExistent(n, AEmplacement,
                             TypeObstaclesSuperposition{rasGenantsCollectifs, rasGenantsFreres,
                                                        rasGenantsSimplesDontNormaux});
}

int32_t DureeLimiteSansGenant(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ACours,
                              TypeDomaine ADomaine, bool AGarderDebut, bool AAgrandir,
                              bool ASemaine, bool ASansFils) {
    const TypeCours *k = ABase.XiCours->Get(ACours);
    if (!k) return 0;
    const uint32_t ppj = std::max(ABase.ParametresGrille->GetPlacesParJour(), 1u);
    const bool place = EstPlace(ABase.XiCours->GetEtat(ACours));
    // The shortest duration a reduction may reach. For a father it must still contain the start of
    // each child unless ASansFils is set: children at 0 and 3 give 4.
    int64_t m = 1;
    switch (k->Parente) {
    case CoursSimple:
        if (!AAgrandir) return 1;
        if (!place) return int32_t(ppj);
        break;
    case CoursPere:
        if (AGarderDebut && AAgrandir) return 0;
        if (!AAgrandir && !ASansFils)
            for (const uint32_t f : ABase.XiCours->CoursFilsDe(ACours))
                if (const TypeCours *fils = ABase.XiCours->Get(f))
                    m = std::max<int64_t>(m, int64_t(fils->Place) + 1);
        if (AGarderDebut || !place) return int32_t(m);
        break;
    case CoursFils:
        if (!AAgrandir) return 1;
        break;
    }
    const int64_t p = place ? ABase.XiCours->GetPlace(ACours) : k->Place;
    // The candidates stay within one day. With 10 places a day, a course at 23 may use places 20
    // to 29.
    const int64_t debutJour = p - p % ppj;
    const TypeDomaine w = ADomaine * k->DomainePotentiel;
    std::vector<TypePlaceEtDuree> candidats;
    for (int64_t i = 1; i < int64_t(ppj); ++i) {
        const int64_t delta = AAgrandir ? i : -i;
        const int64_t duree = int64_t(k->Duree) + delta;
        // With the end kept, the start moves: a course at 13 for 2 becomes 12 for 3 when enlarged
        // and 14 for 1 when reduced. Each step goes further the same way, so the first one out of
        // bounds ends the loop.
        const int64_t debut = AGarderDebut ? p : p - delta;
        if (duree < 0 || debut < debutJour || debut + duree > debutJour + ppj ||
            (!AAgrandir && duree < m))
            break;
        candidats.push_back(
            TypePlaceEtDuree::Create(uint32_t(debut), uint32_t(duree), k->Periode, w));
    }
    TypeObstaclesSuperposition arret{rasGenantsCollectifs, rasGenantsFreres,
                                     rasGenantsSimplesDontNormaux, rasGenantsAvecResiduIllicite,
                                     rasHorsGrille};
    if (ASemaine)
        arret = arret + TypeObstaclesSuperposition{rasGenantsSimplesDontHistoriques,
                                                   rasGenantsSimplesDontSubstituts,
                                                   rasRessourceAbsente};
    TAnalyseurSuperposition a(ABase, ASemaine ? TypeDateEffet::MakeAnnuel : ADateEffet,
                              ASemaine ? cAnalyseTavSemaine : cAnalyseNormauxTavAnnuel,
                              cAnnulationsModeNormal);
    // Brothers must count as obstacles here, since one child changes its duration while the others
    // stay where they are.
    if (k->Parente == CoursFils) a.PereEnPersonnalisation = k->NumeroCoursPere;
    for (const TypePlaceEtDuree &e : candidats)
        if (a.GenantsExistent(ACours, e, arret)) return int32_t(e.Duree) - 1;
    if (!AAgrandir) return int32_t(m);
    // No longer duration met an obstacle: the last candidate is the limit, or the present duration
    // if the day left no room for any.
    return candidats.empty() ? int32_t(k->Duree) : int32_t(candidats.back().Duree);
}

TCardinalDynArray
GenantsCommunsAuxRessources(TBaseViVur &ABase, uint32_t ACours, const TypeDateEffet &ADateEffet,
                            std::span<const TypeGenreRessourceEtNumero> ARessources,
                            const TypePlaceEtDuree &AEmplacement) {
    TAnalyseurSuperposition a(ABase, ADateEffet, cAnalyseNormauxTavAnnuel, cAnnulationsModeNormal);
    // The first pass finds the real obstacles of the course; historical ones are then left out of
    // the answer.
    a.ChercherGenants(ACours, AEmplacement, {});
    TCardinalDynArray genants;
    for (const uint32_t g : a.GetListeGenantsSimples()) {
        const TypeCours *c = ABase.XiCours->Get(g);
        if (c && c->StatutCours != EnseignementHistorique) genants.append(g);
    }
    TypeEnsembleCardinal communs;
    for (const uint32_t g : genants) {
        // Takes the place and duration of the obstacle but the period and weeks of the studied
        // emplacement.
        const TypePlaceEtDuree e =
            TypePlaceEtDuree::Create(ABase.XiCours->GetPlace(g), ABase.XiCours->GetDuree(g),
                                     AEmplacement.Periode, AEmplacement.Domaine);
        for (const TypeGenreRessourceEtNumero &r : ARessources) {
            bool collectif = false;
            // The second pass asks what a course holding this resource alone would meet there,
            // ignoring the studied course. Results are united, so meeting an obstacle through one
            // of the resources is enough to keep it.
            communs.Add(GenantsSimplesCoursHypothetique(ABase, ADateEffet, r.Genre, r.Numero, e,
                                                        ACours, collectif));
        }
    }
    TCardinalDynArray r;
    // Going through the first list keeps its order and drops courses found by the second pass
    // only.
    for (const uint32_t g : genants)
        if (communs.Contains(g)) r.append(g);
    return r;
}
