/*
 * Answers two questions about courses in time: whether two of them meet, and where a one-place
 * copy of a lesson would fit within its father's span. The first is plain comparison of states,
 * places and weeks. The second builds a test course inside a transaction that is abandoned at the
 * end, gives it the lesson's resources, and asks the superposition analyser about one place after
 * another. Notices are suspended around that transaction, so the test course's creation and its
 * undoing both happen while they are held.
 */
#include "services/cours/ChevauchementCours.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/analyse/TransactionAbandonnee.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"

#include "data/publication/PublisherBaseXi.h"

#include <QList>

#include <vector>

namespace {

// Imposed and placed courses both count as placed here; every other state counts as unplaced.
bool EstPlaceChevauchement(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

// Half-open ranges, so courses that only touch do not meet: place 4 for 2 against place 6 for 1
// fails on 6 < 6. The 64-bit operands keep the sums from wrapping for 32-bit places and durations.
bool PlagesSeRencontrent(uint64_t APlace1, uint64_t ADuree1, uint64_t APlace2, uint64_t ADuree2) {
    return APlace1 < APlace2 + ADuree2 && APlace2 < APlace1 + ADuree1;
}

// True only for one A and one B, in either order. AB against A or B is false, since the two share
// weeks.
bool SemainesAEtB(TypeGenrePeriode A, TypeGenrePeriode B) {
    using P = TypeGenrePeriode;
    return (A == P::SemaineA && B == P::SemaineB) || (A == P::SemaineB && B == P::SemaineA);
}

// A lesson's absolute place once its father is placed; its relative one otherwise. A missing
// father leaves the relative place.
uint64_t PlaceEffective(const TBaseViVur &ABase, const TypeCours &ACours) {
    if (ACours.Parente != CoursFils) return ACours.Place;
    const TypeCours *pere = ABase.XiCours->Get(ACours.NumeroCoursPere);
    if (!pere) return ACours.Place;
    return EstPlaceChevauchement(pere->Etat) ? uint64_t(pere->Place) + ACours.Place : pere->Place;
}

// Table notices held for the guard's life.
class TNotificationsSuspendues {
public:
    // Each suspension must be matched by one resumption, hence a guard that cannot be copied.
    explicit TNotificationsSuspendues(TBaseViVur &ABase) : FBase(ABase) {
        FBase.Publisher().SuspendreNotifications();
    }
    TNotificationsSuspendues(const TNotificationsSuspendues &) = delete;
    TNotificationsSuspendues &operator=(const TNotificationsSuspendues &) = delete;
    ~TNotificationsSuspendues() { FBase.Publisher().ReprendreNotifications(); }

private:
    TBaseViVur &FBase;
};

} // namespace

bool TChevauchementCours::Existe(const TBaseViVur &ABase, const TypeCours &A, const TypeCours &B) {
    const bool placeA = EstPlaceChevauchement(A.Etat), placeB = EstPlaceChevauchement(B.Etat);
    if (placeA != placeB) return false;
    // Unplaced lessons are compared by week kind rather than by weeks. Under one father, places 0
    // and 1 with durations 2 and 1 meet when both are on week A, but not when one is on A and the
    // other on B.
    if (!placeA)
        return A.Parente == CoursFils && B.Parente == CoursFils &&
               A.NumeroCoursPere == B.NumeroCoursPere &&
               PlagesSeRencontrent(A.Place, A.Duree, B.Place, B.Duree) &&
               !SemainesAEtB(A.Periode, B.Periode);
    return PlagesSeRencontrent(PlaceEffective(ABase, A), A.Duree, PlaceEffective(ABase, B),
                               B.Duree) &&
           !(A.DomaineCours * B.DomaineCours).EstVide();
}

bool TChevauchementCours::Existe(const TBaseViVur &ABase, uint32_t ACoursA, uint32_t ACoursB) {
    const TXiCours &t = *ABase.XiCours;
    const TypeCours *a = t.Get(ACoursA);
    const TypeCours *b = t.Get(ACoursB);
    if (!a || !b) return false;
    // The copies take the state the table answers, which for a lesson is its father's, so two
    // lessons of a placed father are compared as placed courses whatever state their own records
    // hold.
    TypeCours ra = *a, rb = *b;
    ra.Etat = t.GetEtat(ACoursA);
    rb.Etat = t.GetEtat(ACoursB);
    return Existe(ABase, ra, rb);
}

TypePossibilitesSeance TChevauchementCours::PlaceLibrePourDuplicata(TBaseViVur &ABase,
                                                                    const TypeDateEffet &ADateEffet,
                                                                    uint32_t ASeance,
                                                                    const TypeDomaine &ADomaine) {
    return PossibilitesSeance(ABase, ADateEffet, ASeance, ADomaine);
}

TypePossibilitesSeance PossibilitesSeance(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                          uint32_t ASeance, const TypeDomaine &ADomaine) {
    using G = TypeGenreRessource;
    using P = TypeGenrePeriode;
    // Declared before the transaction guard and so destroyed after it: the rollback of the test
    // course still runs with notices held.
    const TNotificationsSuspendues suspension(ABase);
    TXiCours &cours = *ABase.XiCours;
    TXiRelationCoursRessource &rcr = *ABase.XiRelationCoursRessource;
    TypePossibilitesSeance r;
    // The early exits below return this preset, a failed state with a place beyond the father's
    // span, so a caller can tell that no search took place.
    r.Etat = EnEchec;
    r.PlaceLibre = ABase.ParametresGrille->GetPlacesParCycle();

    const TypeCours *s = cours.Get(ASeance);
    if (!s || s->Parente != CoursFils) return r;
    // Lesson and father are held by value, so what is read here stays fixed while the test course
    // is added to the same table.
    const TypeCours seance = *s;
    const TypeCours *p = cours.Get(seance.NumeroCoursPere);
    if (!p) return r;
    const TypeCours pere = *p;
    uint32_t professeur = 0;
    // The first teacher whose relation weeks meet the lesson's potential weeks is retained;
    // further teachers play no part in the sister test below.
    for (uint32_t n : rcr.RelationsDuCoursDeGenre(ASeance, G::Professeur)) {
        const TypeRelationCoursRessource rel = rcr.GetExistant(n);
        if (!(rel.DomaineRelation * seance.DomainePotentiel).EstVide()) {
            professeur = rel.NumeroRessource;
            break;
        }
    }
    if (professeur == 0) return r;

    r.Etat = cours.GetEtat(ASeance);
    for (uint32_t f : cours.CoursFilsDe(seance.NumeroCoursPere)) {
        if (f == ASeance || f == seance.NumeroCoursPere) continue;
        // A sister lesson counts only when it has the teacher on the searched weeks; sharing the
        // teacher on other weeks is not enough.
        for (uint32_t n : rcr.RelationsDuCoursEtRessource(f, G::Professeur, professeur))
            if (!(rcr.GetExistant(n).DomaineRelation * ADomaine).EstVide()) {
                r.AvecSeanceSoeur = true;
                break;
            }
        if (r.AvecSeanceSoeur) break;
    }
    r.AvecRessourcesPropres =
        seance.NumeroMatiere != pere.NumeroMatiere ||
        !rcr.RelationsDuCoursDeGenres(
                ASeance, TypeGenresRessource{G::Classe, G::PartieDivision, G::Salle}, DomainePlein)
             .isEmpty();

    // A week kind is tried only where the searched weeks have weeks of it: a copy on no week
    // meets nothing and would be found free everywhere.
    const TypeDomaine semaines = seance.DomainePotentiel * ADomaine;
    // The order matters: the first kind that is free at a place wins, so AB is preferred to A, and
    // A to B.
    std::vector<P> periodes;
    if (pere.Periode == P::SemaineAB) {
        periodes.push_back(P::SemaineAB);
        for (const P k : {P::SemaineA, P::SemaineB})
            if (!(semaines * ABase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(k)).EstVide())
                periodes.push_back(k);
    } else
        periodes.push_back(seance.Periode);

    // The copy is studied as a one-place simple course holding the lesson's resources on the
    // searched weeks; it never outlives the search.
    const TTransactionAbandonnee essai(ABase);
    TypeCours copie = seance;
    copie.Parente = CoursSimple;
    copie.NumeroCoursPere = 0;
    // One place at a time is studied, so the duration is 1 and the stretch is measured by the loop
    // at the end.
    copie.Duree = 1;
    copie.Etat = APoser;
    copie.Place = ABase.ParametresGrille->GetPlacesParCycle();
    copie.DomaineCours = TypeDomaine();
    copie.Familles = 0;
    copie.IdentifiantCours = 0;
    const uint32_t temporaire = cours.Creer(copie);
    for (uint32_t n : rcr.RelationsDuCours(ASeance)) {
        TypeRelationCoursRessource rel = rcr.GetExistant(n);
        rel.NumeroCours = temporaire;
        // The relation's own weeks are replaced, not narrowed: a resource held on part of the
        // lesson's weeks is tested on all the searched ones.
        rel.DomaineRelation = ADomaine;
        rcr.Creer(rel);
    }
    TAnalyseurSuperposition analyseur(ABase, ADateEffet, cAnalyseNormauxTavAnnuel,
                                      cAnnulationsModeNormal);
    analyseur.PereEnPersonnalisation = seance.NumeroCoursPere;
    const TypeObstaclesSuperposition obstacles{
        rasGenantsCollectifs,         rasGenantsFreres,
        rasGenantsSimplesDontNormaux, rasGenantsSimplesDontHistoriques,
        rasGenantsAvecResiduIllicite, rasHorsGrille};
    // Turns relative places into the analyser's absolute ones: with a father placed at 12,
    // relative place 2 is tried at 14. An unplaced father counts from 0.
    const uint64_t base =
        EstPlaceChevauchement(cours.GetEtat(seance.NumeroCoursPere)) ? pere.Place : 0;
    const auto libre = [&](uint32_t ARelative, P APeriode) {
        // The analyser reads the week kind's weeks from the studied course itself.
        if (cours.GetExistant(temporaire).Periode != APeriode) {
            TypeCours t = cours.GetExistant(temporaire);
            t.Periode = APeriode;
            cours.Modifier(temporaire, t);
        }
        return !analyseur.GenantsExistent(
            temporaire, TypePlaceEtDuree::Create(uint32_t(base + ARelative), 1, APeriode, semaines),
            obstacles);
    };
    bool trouve = false;
    P periodeTrouvee = P::SemaineAB;
    // Two phases share the loop: find the first free place, then lengthen it. With a father of 4
    // places, a lesson of 2 and only place 0 taken, place 1 is found, place 2 brings the length to
    // 2, and the turn for place 3 stops. When nothing is free, the preset place remains.
    for (uint32_t i = 0; i < pere.Duree; ++i) {
        if (!trouve) {
            for (const P k : periodes)
                if (libre(i, k)) {
                    trouve = true;
                    periodeTrouvee = k;
                    r.PlaceLibre = i;
                    r.DureeLibre = 1;
                    // A spot free on both weeks keeps the lesson's own week kind; otherwise the
                    // copy takes the single week that was free.
                    r.Periode = k == P::SemaineAB ? seance.Periode : k;
                    break;
                }
            continue;
        }
        // Only the week kind found is tried from here on, and the first obstacle ends the search:
        // a longer gap further on is not looked for.
        if (r.DureeLibre >= seance.Duree || !libre(i, periodeTrouvee)) break;
        ++r.DureeLibre;
    }
    return r;
}
