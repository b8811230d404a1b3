/*
 * Rates the places open to a course and derives from them how urgently it should be placed.
 * EvaluerCours has the constraints write their verdicts into the caller's AValeurs, scans the
 * cycle once per week kind, and keeps the two strongest candidates through Proposer and Bat. The
 * gap between those two, or the size of the course when there is no real second choice, becomes
 * the base of NonUrgence, then corrected by the options and by the places left over the days.
 * ResumerRessources supplies the resource count and the number of days to discount. The other
 * public functions are thin calls into EvaluerCours with a fixed mode, except DistancePlace, which
 * breaks ties between equal values.
 */
#include "calc/resolution/EvaluationCours.h"

#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/resolution/AgencementsFils.h"

#include "school/base/BaseViVur.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>
#include <array>
#include <climits>
#include <set>

namespace {

// The limit is symmetric, so a saturated score can change sign without overflowing 32 bits:
// 3000000000 becomes 2147483647 and -3000000000 becomes -2147483647.
constexpr int64_t cMaxSature = 2147483647;

int32_t Sature(int64_t AValeur) {
    return int32_t(std::clamp<int64_t>(AValeur, -cMaxSature, cMaxSature));
}

// The defaults describe the weakest candidate, relaxed, with the lowest value and the largest
// distance, so that a real place replaces it. EvaluerCours also sets Place to the places per
// cycle, which marks a slot still empty.
struct TypeCandidat {
    uint32_t Place = 0;
    TypeGenrePeriode Semaine = TypeGenrePeriode::SemaineA;
    int32_t Valeur = -2147483647;
    uint32_t Distance = 4294967295u;
    bool Assoupli = true;
};

// A beats B. Ties end on the place in the day, then the place, so that the order is total.
bool Bat(const TypeCandidat &A, const TypeCandidat &B, uint32_t APlacesParJour) {
    // A relaxed candidate never beats an unrelaxed one, whatever its value: relaxed 500 loses to
    // unrelaxed 100.
    const bool pireAssouplissement = A.Assoupli && !B.Assoupli;
    if (A.Valeur > B.Valeur && !pireAssouplissement) return true;
    if (A.Valeur == B.Valeur && !pireAssouplissement) {
        if (A.Distance != B.Distance) return A.Distance < B.Distance;
        // The position in the day counts before the day itself: with 24 places per day, place 49
        // (position 1) beats place 5 (position 5). The modulo needs a non-zero APlacesParJour,
        // which EvaluerCours ensures.
        const uint32_t qa = A.Place % APlacesParJour, qb = B.Place % APlacesParJour;
        if (qa != qb) return qa < qb;
        if (A.Place != B.Place) return A.Place < B.Place;
        return B.Assoupli && !A.Assoupli;
    }
    // Reached by a lower value too, so an unrelaxed 100 still beats a relaxed 500.
    return B.Assoupli && !A.Assoupli;
}

void Proposer(const TypeCandidat &ACandidat, TypeCandidat &AMeilleur, TypeCandidat &ASecond,
              uint32_t APlacesParJour) {
    // Relies on the second never being better than the best: what fails against the second needs
    // no other test. With 40 and 30 held, 35 replaces the 30, whereas 50 becomes the best and
    // pushes 40 down to second.
    if (!Bat(ACandidat, ASecond, APlacesParJour)) return;
    if (Bat(ACandidat, AMeilleur, APlacesParJour)) {
        ASecond = AMeilleur;
        AMeilleur = ACandidat;
    } else {
        ASecond = ACandidat;
    }
}

// The relations meeting ADomaine of the course, consecutive ones of a resource counted once,
// and the largest count of the courses of its classes and parts that share a subject rule
// set for all classes with it.
void ResumerRessources(TBaseViVur &ABase, const TypeCours &ACours, uint32_t ANumero,
                       TypeDomaine ADomaine, int32_t &ANbRelations, int32_t &ALePlusDeCours) {
    // Both outputs are accumulated and never reset here, so the caller must start them at 0 and
    // can chain the children of a father.
    if (ACours.StatutCours != EnseignementNormal) return;
    TypeGenreRessource genrePrecedent{};
    uint32_t precedente = 0;
    for (uint32_t rel :
         ABase.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ANumero, ADomaine)) {
        const TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(rel);
        // Only neighbours are compared: resources 12, 12, 15 count 2, but 12, 15, 12 would count
        // 3.
        if (r.NumeroRessource != precedente || r.GenreRessource != genrePrecedent) ++ANbRelations;
        precedente = r.NumeroRessource;
        genrePrecedent = r.GenreRessource;
        if (r.GenreRessource != TypeGenreRessource::Classe &&
            r.GenreRessource != TypeGenreRessource::PartieDivision)
            continue;
        int32_t compte = 0;
        // Renewed for each relation, so that a course linked several times to the same class or
        // part weighs once.
        std::set<uint32_t> comptes;
        for (uint32_t autre : ABase.XiRelationCoursRessource->RelationsDeRessource(
                 r.NumeroRessource, r.GenreRessource)) {
            const TypeRelationCoursRessource ra =
                ABase.XiRelationCoursRessource->GetExistant(autre);
            // The insertion comes last on purpose of order: a relation outside ADomaine does not
            // mark its course as seen, so another relation of that course inside ADomaine still
            // counts.
            if (ra.NumeroCours == ANumero || (ra.DomaineRelation * ADomaine).EstVide() ||
                !comptes.insert(ra.NumeroCours).second)
                continue;
            const TypeCours c = ABase.XiCours->GetExistant(ra.NumeroCours);
            // Children of the same father do not count against each other.
            if (ACours.Parente == CoursFils && c.Parente == CoursFils &&
                c.NumeroCoursPere == ACours.NumeroCoursPere)
                continue;
            for (int g = MemeDemiJournee; g < Rien; ++g) {
                const auto genre = TypeIncompatibiliteMatiereClasse(g);
                if (!ABase.XiContrainteMatiereClasse->ExisteContrainte(0, ACours.NumeroMatiere,
                                                                       c.NumeroMatiere, genre))
                    continue;
                // The first kind found in enumeration order decides, and the break stops there.
                // One course under DeuxJours, one under SuccessionInterdite and one under another
                // kind give 2 + 0 + 1 = 3.
                compte += genre == DeuxJours ? 2 : genre == SuccessionInterdite ? 0 : 1;
                break;
            }
        }
        ALePlusDeCours = std::max(ALePlusDeCours, compte);
    }
}

} // namespace

uint32_t DistancePlace(TBaseViVur &ABase, uint32_t APlace, uint32_t ADuree) {
    const uint32_t ppj = ABase.ParametresGrille->GetPlacesParJour();
    // Guards the modulo when the grid has no places per day.
    const uint32_t q = ppj ? APlace % ppj : APlace;
    if (!ABase.ParametresCalculateur->GetRegrouperAutourDemiPension()) return q;
    const uint32_t h = ABase.ParametresGrille->GetDebutDemiPension();
    // A course ending by the half-board start is measured from its end: with h = 8 and a duration
    // of 2, starting at 4 gives 8 - 6 = 2.
    if (q + ADuree <= h) return h - (q + ADuree);
    // Starting at 10 gives 2; a course straddling the limit, started at 7, gives 1. Each branch
    // subtracts the smaller number, as the result is unsigned.
    return q >= h ? q - h : h - q;
}

void EvaluerCours(TypeEvaluationCours &AResultat, TBaseViVur &ABase,
                  const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                  TypeModeEvaluationCours AMode, TValeursPlaces &AValeurs,
                  TDiagnostics *AAvecDiagnostic, TDiagnostics *AAvecDiagAssoupli,
                  const TypeDiagnostics &ADiagnosticsInactifs, TypeDomaine ADomaineEvaluation,
                  bool AEvaluationOrdinaire, TypeModeAuto AModeAutomatique) {
    // Cleared before the lookup, so an early return or an exception leaves no result of a previous
    // course.
    AResultat = TypeEvaluationCours();
    const TypeCours cours = ABase.XiCours->GetExistant(ANumeroCours);
    if (cours.Duree == 0 || cours.StatutCours != EnseignementNormal) return;
    const bool automatique = EstModeAutomatique(AModeAutomatique);
    const TypeDomaine d = DomainesPourCalcul(ABase).DomainePourEvaluationCours(
        ANumeroCours, ADomaineEvaluation, automatique);

    int32_t relations = 0, lePlusDeCours = 0;
    if (cours.Parente == CoursPere) {
        // A father is rated through its children: their relation counts add up, so a resource
        // shared by two children counts twice, while the rule count keeps the largest.
        for (uint32_t fils : ABase.XiCours->CoursFilsDe(ANumeroCours))
            ResumerRessources(ABase, ABase.XiCours->GetExistant(fils), fils, d, relations,
                              lePlusDeCours);
    } else {
        ResumerRessources(ABase, cours, ANumeroCours, d, relations, lePlusDeCours);
    }

    if (cours.Parente == CoursPere && cours.CoursFilsVolatiles && !AEvaluationOrdinaire)
        AppliquerContraintesCoursPereVolatile(
            ABase, ADateEffet, ANumeroCours, d, AMode, AAvecDiagnostic, AAvecDiagAssoupli,
            ADiagnosticsInactifs, AValeurs, AModeAutomatique, nullptr, {});
    else
        JeuDeContraintesCoursAnnuel(ABase).AppliquerContraintesCoursNumero(
            ADateEffet, ANumeroCours, d, AMode, AAvecDiagnostic, AAvecDiagAssoupli,
            ADiagnosticsInactifs, AValeurs, AModeAutomatique);
    AValeurs.PourNbRessources = relations;
    // One course fewer than the rules count: 3 give 2 days to discount, and 0 stays 0. The loop on
    // parJour uses it below.
    AValeurs.NombreJoursASucrer = lePlusDeCours > 0 ? lePlusDeCours - 1 : 0;

    const bool hebdomadaire = cours.Periode == TypeGenrePeriode::SemaineAB;
    const TypeDomaine dp = AValeurs.DomainePourEvaluation(
        ABase, d, !hebdomadaire, cours.NumeroCalendrier, cours.Fractionnable && automatique);
    TParametresAnnee &annee = *ABase.ParametresAnnee;
    const TypeDomaine fa = annee.GetDomaineFrequence(TypeFrequencePlace::QZ1);
    const TypeDomaine fb = annee.GetDomaineFrequence(TypeFrequencePlace::QZ2);
    const TypeDomaine domaineA = dp * fa, domaineB = dp * fb;
    TypeDomaine domaineH = dp * annee.GetDomaineFrequence(TypeFrequencePlace::H);
    // When one fortnight had weeks in d and the evaluation removed them all, the weekly domain is
    // emptied as well: a weekly course cannot keep only half of its weeks.
    if ((domaineA.EstVide() && !(d * fa).EstVide()) || (domaineB.EstVide() && !(d * fb).EstVide()))
        domaineH = TypeDomaine();

    const TypeInfoGrilleCalcul &grille = AValeurs.InfoGrille();
    // At least 1, because days and positions are found by dividing by it.
    const uint32_t ppc = grille.PlacesParCycle, ppj = std::max<uint32_t>(grille.PlacesParJour, 1);
    TypeCandidat meilleur, second;
    meilleur.Place = second.Place = ppc;
    meilleur.Semaine = second.Semaine =
        hebdomadaire ? TypeGenrePeriode::SemaineAB : TypeGenrePeriode::SemaineA;
    auto domaineDeSemaine = [&](TypeGenrePeriode S) {
        return S == TypeGenrePeriode::SemaineA   ? domaineA
               : S == TypeGenrePeriode::SemaineB ? domaineB
                                                 : domaineH;
    };
    const TypeGenrePeriode semaines[2] = {TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB};
    const TypeGenrePeriode hebdo[1] = {TypeGenrePeriode::SemaineAB};
    // A course that is not weekly is scanned in week A and then in week B, so a place open in both
    // counts twice in the totals. That same place can also become both best and second, which
    // gives a gap of 0 if the values are equal.
    const std::span<const TypeGenrePeriode> balayees =
        hebdomadaire ? std::span<const TypeGenrePeriode>(hebdo)
                     : std::span<const TypeGenrePeriode>(semaines);
    for (TypeGenrePeriode s : balayees) {
        const TypeDomaine dom = domaineDeSemaine(s);
        if (dom.EstVide()) continue;
        uint32_t jour = 0;
        bool jourPossible = false;
        for (uint32_t p = 0; p < ppc; ++p) {
            // A day is counted when the scan leaves it, once however many places it offers. The
            // last day has no successor, hence the extra test after the loop.
            if (p / ppj != jour) {
                if (jourPossible) ++AResultat.NbJoursPossibles;
                jour = p / ppj;
                jourPossible = false;
            }
            TypeCandidat c;
            if (AValeurs.PossibleSansAssouplissement(dom, int32_t(p))) {
                ++AResultat.NbPlacesPossibles;
                jourPossible = true;
                c.Assoupli = false;
            } else if (AValeurs.Possible(dom, int32_t(p))) {
                c.Assoupli = true;
            } else {
                continue;
            }
            c.Place = p;
            c.Semaine = s;
            c.Valeur = AValeurs.GetValeurMoyenneSurDomaine(dom, int32_t(p));
            c.Distance = DistancePlace(ABase, p, cours.Duree);
            Proposer(c, meilleur, second, ppj);
        }
        if (jourPossible) ++AResultat.NbJoursPossibles;
    }
    // Counting modes stop here, with MeilleurePlace and NonUrgence still at 0, so those fields
    // mean nothing for them.
    if (AMode != meEvaluerCoursMeilleurePlace && AMode != meEvaluerCoursSolutionEchec) return;

    const bool place = cours.Etat == Impose || cours.Etat == Pose;
    auto memeQueMeilleur = [&] {
        return cours.Place == meilleur.Place && cours.Periode == meilleur.Semaine;
    };
    // The scan skips places that are not possible, so the place a course already holds is entered
    // separately, marked relaxed if it no longer passes unrelaxed.
    if (place && !memeQueMeilleur() && cours.Place < ppc) {
        TypeCandidat actuel;
        actuel.Place = cours.Place;
        actuel.Semaine = cours.Periode;
        const TypeDomaine dom = domaineDeSemaine(cours.Periode);
        actuel.Assoupli = !AValeurs.PossibleSansAssouplissement(dom, int32_t(cours.Place));
        actuel.Valeur = AValeurs.GetValeurMoyenneSurDomaine(dom, int32_t(cours.Place));
        actuel.Distance = DistancePlace(ABase, cours.Place, cours.Duree);
        // The current place stays unless the best one strictly beats it; a tie does not move the
        // course.
        if (!Bat(meilleur, actuel, ppj)) {
            second = meilleur;
            meilleur = actuel;
        }
    }
    AResultat.MeilleurePlace = meilleur.Place;
    AResultat.MeilleureSemaine = meilleur.Semaine;
    AResultat.DomaineMeilleurePlace = meilleur.Place < ppc ? dp : d;

    // The places not left out: NombreJoursASucrer times, the richest remaining day goes.
    std::array<int32_t, 21> parJour{};
    // Counted on the weekly domain even for a fortnightly course, and days beyond the size of
    // parJour are left out.
    int64_t nombrePlaces = 0;
    if (!domaineH.EstVide())
        for (uint32_t p = 0; p < ppc; ++p)
            if (p / ppj < parJour.size() && AValeurs.Possible(domaineH, int32_t(p))) {
                ++parJour[p / ppj];
                ++nombrePlaces;
            }
    int64_t nonSucrees = nombrePlaces;
    for (int32_t k = 0; k < AValeurs.NombreJoursASucrer; ++k) {
        size_t pris = parJour.size();
        // The strict comparison takes the earliest of equal days. With 5, 3 and 4 places and 2
        // days to discount, 5 then 4 go and 3 of the 12 places remain.
        for (size_t j = 0; j < parJour.size(); ++j)
            if (parJour[j] > 0 && (pris == parJour.size() || parJour[j] > parJour[pris])) pris = j;
        // No day has places left, so further rounds would change nothing.
        if (pris == parJour.size()) break;
        nonSucrees -= parJour[pris];
        parJour[pris] = 0;
    }

    // Must come before the swap below, which puts the current place into meilleur. An imposed
    // course is never flagged, nor is a change of week at the same place.
    AResultat.CoursAReplacer = cours.Etat == Pose && meilleur.Place != cours.Place;
    // For a placed course that has a better place elsewhere, the score is measured from where it
    // stands: best 70 and current 50 give +20, not urgent.
    if (place && !memeQueMeilleur() && cours.Place < ppc) {
        second = meilleur;
        meilleur.Place = cours.Place;
        meilleur.Semaine = cours.Periode;
        meilleur.Valeur = AValeurs.GetValeurMoyenneSurDomaine(domaineDeSemaine(cours.Periode),
                                                              int32_t(cours.Place));
    }

    int64_t nonUrgence;
    if (second.Place >= ppc || second.Assoupli) {
        const uint32_t pps = std::max<uint32_t>(grille.PlacesParSequence, 1);
        // Without an unrelaxed second choice, size makes the urgency: duration 4, 2 places per
        // sequence and 3 resources give -10 * (4 * 31 + 3) = -1270.
        nonUrgence = -10 * (int64_t(cours.Duree * 2 / pps) * 31 + AValeurs.PourNbRessources);
    } else {
        // Zero or negative for an unplaced course whose best place has the higher value: 60
        // against 45 gives -15, and the more the second choice costs, the more urgent the course.
        nonUrgence = int64_t(second.Valeur) - meilleur.Valeur;
    }
    nonUrgence = Sature(nonUrgence);
    nonUrgence = Sature(nonUrgence *
                        ABase.ParametresCalculateur->GetOptionsCalcul(TypeGenreOption::Esthetique));
    // Remaining places make the course less urgent: 3 left of 12 add 10 * 36 = 360. Each step
    // saturates separately, so merging them could change extreme scores.
    nonUrgence = Sature(nonUrgence + Sature(10 * int64_t(Sature(nonSucrees * nombrePlaces))));
    // A negative option makes fortnightly courses more urgent by a fixed amount, applied after the
    // weighting and so not scaled by it.
    if (ABase.ParametresCalculateur->GetOptionsCalcul(TypeGenreOption::TrouQuinzaine) < 0 &&
        !hebdomadaire)
        nonUrgence = Sature(nonUrgence - 800);
    AResultat.NonUrgence = int32_t(nonUrgence);
}

void EvaluerUrgenceCours(TypeEvaluationCours &AResultat, TBaseViVur &ABase,
                         const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                         TDiagnostics *ADiagnostics, TypeDomaine ADomaine,
                         TypeModeAuto AModeAutomatique) {
    // The shared values are overwritten by each call, so what a caller wants from them must be
    // read before the next evaluation.
    EvaluerCours(AResultat, ABase, ADateEffet, ANumeroCours, meEvaluerCoursSolutionEchec,
                 ValeursPlacesAssouplies(ABase), ADiagnostics, nullptr, TypeDiagnostics(), ADomaine,
                 false, AModeAutomatique);
}

int32_t NombrePlacesPossiblesCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                   TypeDomaine ADomaine, uint32_t ANumeroCours,
                                   TValeursPlaces &AValeurs, TypeModeAuto AModeAutomatique) {
    TypeEvaluationCours r;
    // Passes no diagnostics and uses a counting mode, so only the counts of the result are
    // meaningful.
    EvaluerCours(r, ABase, ADateEffet, ANumeroCours, meEvaluerCoursPlacesPossibles, AValeurs,
                 nullptr, nullptr, TypeDiagnostics(), ADomaine, false, AModeAutomatique);
    return r.NbPlacesPossibles;
}
