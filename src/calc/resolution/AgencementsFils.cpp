/*
 * Enumerates the ways to lay out child lessons inside their father lesson, each child getting a
 * start relative to the father and a week. A backtracking search places the children in turn and
 * keeps those that share a resource from overlapping, then hands each full arrangement to a
 * visitor, whose true result stops the search. Counting, trying arrangements in the base and
 * keeping the best values per place are visitors on top of it. Those that modify the base work in
 * a transaction that is rolled back at the end, so their results leave through the return value
 * and the output arguments.
 */
#include "calc/resolution/AgencementsFils.h"

#include "calc/analyse/OptimisationsCoursPeres.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/traces/TracesCalculateur.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/requetes/RequetesRessource.h"

#include <algorithm>
#include <vector>

// One object shared by the whole program and returned by reference: changing a limit affects the
// enumerations that follow.
TypeLimitesAgencements &LimitesAgencements() {
    static TypeLimitesAgencements limites;
    return limites;
}

namespace {

using G = TypeGenreRessource;

void Tracer(const QString &ALigne) {
    if (EstTracable(tcEvaluationAppel)) EcrireLigneTrace(ALigne);
}

// The class of a class or of a part, 0 for other kinds.
uint32_t ClasseDe(TBaseViVur &ABase, G AGenre, uint32_t ANumero) {
    if (AGenre == G::Classe) return ANumero;
    if (AGenre == G::PartieDivision)
        return ABase.XiPartieDeClasse->GetExistant(ANumero).NumeroClasse;
    return 0;
}

// Two relations are linked when they name the same resource, a class and a part of that class, or
// two parts that have pupils in common at the date. Two different classes are not linked, nor are
// two parts merely because they belong to the same class.
bool RessourcesLiees(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                     const TypeRelationCoursRessource &A, const TypeRelationCoursRessource &B) {
    if (A.GenreRessource == B.GenreRessource && A.NumeroRessource == B.NumeroRessource) return true;
    const bool aClasse = A.GenreRessource == G::Classe, bClasse = B.GenreRessource == G::Classe;
    const bool aPartie = A.GenreRessource == G::PartieDivision,
               bPartie = B.GenreRessource == G::PartieDivision;
    if ((aClasse && bPartie) || (aPartie && bClasse))
        return ClasseDe(ABase, A.GenreRessource, A.NumeroRessource) ==
               ClasseDe(ABase, B.GenreRessource, B.NumeroRessource);
    if (aPartie && bPartie)
        return ABase.RequetesPartiesLiees->SontLieesParEleves(ADateEffet, A.NumeroRessource,
                                                              B.NumeroRessource);
    return false;
}

} // namespace

bool TCousinageFilsVolatils::RessourceCommuneEntreFils(const TypeDateEffet &ADateEffet,
                                                       uint32_t AFils1, uint32_t AFils2) const {
    const auto &relations = *FBase.XiRelationCoursRessource;
    for (uint32_t r1 : relations.RelationsDuCours(AFils1)) {
        const TypeRelationCoursRessource a = relations.GetExistant(r1);
        // Groups and multiple resources do not make children cousins. Testing the first child is
        // enough for groups, since a group could match nothing but itself.
        if (a.GenreRessource == G::Groupe ||
            FBase.RequetesRessource->EstRessourceMultiple(a.GenreRessource, a.NumeroRessource))
            continue;
        for (uint32_t r2 : relations.RelationsDuCours(AFils2)) {
            const TypeRelationCoursRessource b = relations.GetExistant(r2);
            // The domains must meet too: a resource used by both children in separate weeks does
            // not stop them from overlapping.
            if (!(a.DomaineRelation * b.DomaineRelation).EstVide() &&
                RessourcesLiees(FBase, ADateEffet, a, b))
                return true;
        }
    }
    return false;
}

// Compares each pair once, so 4 children take 6 tests. Pairs are added to those already in the
// table, which is not cleared here.
void TCousinageFilsVolatils::InitialiserCousinageFilsDuPereNumero(const TypeDateEffet &ADateEffet,
                                                                  uint32_t ANumeroPere) {
    const TCardinalDynArray fils = FBase.XiCours->CoursFilsDe(ANumeroPere);
    for (qsizetype i = 0; i < fils.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            if (RessourceCommuneEntreFils(ADateEffet, fils[i], fils[j])) {
                FTableCousinageFils.emplace(fils[i], fils[j]);
                FTableCousinageFils.emplace(fils[j], fils[i]);
            }
}

// The smaller number goes first, so the order of the arguments does not matter.
bool TCousinageFilsVolatils::CousinageEntreFils(uint32_t ANumero1, uint32_t ANumero2) const {
    return FTableCousinageFils.count(
               {std::min(ANumero1, ANumero2), std::max(ANumero1, ANumero2)}) != 0;
}

namespace {

// State of one enumeration. It holds references to locals of ParcourirAgencements and must not
// outlive that call. Agencement is filled in place: entries before the current index are settled,
// later ones may be left from an abandoned branch.
struct TEnumeration {
    const TCousinageFilsVolatils &Cousinage;
    const TypeCours &Pere;
    const std::vector<UTDonneesFils> &Fils;
    const TVisiteurAgencement &Visiteur;
    TypeAgencementPere Agencement;
    int32_t Budget;

    // Not symmetric: SemaineQ shares with everything just as the second argument, where the week
    // being tried goes. Settled entries carry the child's own period in that case. SemaineA and
    // SemaineB do not share, SemaineAB shares with both.
    static bool PartageSemaine(TypeGenrePeriode AAutre, TypeGenrePeriode ASemaine) {
        return AAutre == TypeGenrePeriode::SemaineAB || ASemaine == TypeGenrePeriode::SemaineAB ||
               ASemaine == TypeGenrePeriode::SemaineQ || AAutre == ASemaine;
    }

    // Places child AIndice and recurses for the next. True means stop everything, false means go
    // on with the next possibility. The visitor receives the working arrangement itself, so it
    // must copy what it wants to keep.
    bool Explorer(size_t AIndice) {
        // Each call costs one unit, full arrangements included. With a budget of 100, the 101st
        // call stops the enumeration unless its arrangement is already complete.
        --Budget;
        if (AIndice == Fils.size()) return Visiteur(Agencement);
        if (Budget < 0) {
            Tracer(QStringLiteral("*** Interruption, combinatoire trop grande par agencement"));
            return true;
        }
        const UTDonneesFils &k = Fils[AIndice];
        // A child longer than its father fits nowhere, and the unsigned subtraction below would
        // wrap. A father of 4 and a child of 2 give 2 as the last start.
        if (k.Duree > Pere.Duree) return false;
        const uint32_t derniere = Pere.Duree - k.Duree;
        std::vector<TypeGenrePeriode> semaines;
        // Just a child that is not on both weeks, under a father that is, has a choice of week;
        // otherwise the father's period applies.
        if (Pere.Periode == TypeGenrePeriode::SemaineAB &&
            k.Quinzaine != TypeGenrePeriode::SemaineAB)
            semaines = {TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB};
        else
            semaines = {Pere.Periode};
        for (TypeGenrePeriode w : semaines) {
            // Collects the slots this child must avoid: cousins already settled in a week it would
            // share. Children that are not cousins may overlap.
            std::vector<std::pair<uint32_t, uint32_t>> occupes;
            for (size_t j = 0; j < AIndice; ++j)
                if (Cousinage.CousinageEntreFils(Fils[j].NumeroFils, k.NumeroFils) &&
                    PartageSemaine(Agencement[qsizetype(j)].Periode, w))
                    occupes.emplace_back(Agencement[qsizetype(j)].PlaceRelative, Fils[j].Duree);
            std::sort(occupes.begin(), occupes.end());
            uint32_t s = 0;
            while (true) {
                // Since the slots are sorted by start, one pass finds the next free start. For a
                // child of 2 at start 0, with slots 0 to 1 and 3 occupied, s moves to 2, then to
                // 4.
                for (auto [p, l] : occupes) {
                    if (s > derniere) break;
                    if (s < p + l && p < s + k.Duree) s = p + l;
                }
                if (s > derniere) break;
                Agencement[qsizetype(AIndice)] = TypeDispositionFils{
                    k.NumeroFils, s, w == TypeGenrePeriode::SemaineQ ? k.Quinzaine : w};
                if (Explorer(AIndice + 1)) return true;
                // The settled children have not changed, so the same slots serve for the next
                // start.
                if (++s > derniere) break;
            }
        }
        return false;
    }
};

} // namespace

// True when the visitor stopped the enumeration or the budget ran out, false when all arrangements
// were seen. A father without children gets one visit, with an empty arrangement.
bool ParcourirAgencements(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ANumeroPere,
                          const TVisiteurAgencement &AVisiteur) {
    const TypeCours pere = ABase.XiCours->GetExistant(ANumeroPere);
    std::vector<UTDonneesFils> fils;
    // Durations and periods are copied before the first visit, so a visitor may move the children
    // in the base without disturbing the enumeration. The order here is also the order of the
    // entries in an arrangement.
    for (uint32_t f : ABase.XiCours->CoursFilsDe(ANumeroPere)) {
        const TypeCours c = ABase.XiCours->GetExistant(f);
        fils.push_back({f, c.Duree, c.Periode});
    }
    TCousinageFilsVolatils cousinage(ABase);
    cousinage.InitialiserCousinageFilsDuPereNumero(ADateEffet, ANumeroPere);
    TEnumeration e{cousinage,
                   pere,
                   fils,
                   AVisiteur,
                   TypeAgencementPere(qsizetype(fils.size())),
                   LimitesAgencements().MaxCombinatoire};
    return e.Explorer(0);
}

// Gives the exact number, or -1 when there are too many children, too many arrangements or too
// many steps. With a maximum of 200 arrangements, 200 is returned as such and the 201st gives -1.
int32_t NbAgencementsPossiblesPourCoursNumero(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                              uint32_t ANumeroCours) {
    const TypeLimitesAgencements &limites = LimitesAgencements();
    const qsizetype nbFils = ABase.XiCours->CoursFilsDe(ANumeroCours).size();
    if (nbFils > limites.MaxFils) {
        Tracer(QStringLiteral("   - Agencements non explorés car %1 fils").arg(nbFils));
        return -1;
    }
    int32_t compteur = 0;
    const bool arrete =
        ParcourirAgencements(ABase, ADateEffet, ANumeroCours, [&](const TypeAgencementPere &) {
            return ++compteur > limites.MaxAgencements;
        });
    Tracer(QStringLiteral("   - Nb agencements explorés : %1 ").arg(compteur));
    return arrete ? -1 : compteur;
}

bool TropDAgencementsPourCoursNumero(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                     uint32_t ANumeroCours) {
    return NbAgencementsPossiblesPourCoursNumero(ABase, ADateEffet, ANumeroCours) < 0;
}

// The place stored for a child is taken as relative to its father.
TypeDispositionFils DispositionDuFils(TBaseViVur &ABase, uint32_t AFils) {
    const TypeCours c = ABase.XiCours->GetExistant(AFils);
    return TypeDispositionFils{AFils, c.Place, c.Periode};
}

TypeAgencementPere AgencementActuelDuPere(TBaseViVur &ABase, uint32_t APere) {
    TypeAgencementPere r;
    for (uint32_t f : ABase.XiCours->CoursFilsDe(APere)) r.append(DispositionDuFils(ABase, f));
    return r;
}

// Compares by position, without looking at the child numbers, so both sides must list the children
// in the same order. Extra entries in B are ignored, and an empty A matches any B.
bool AgencementsIdentiques(const TypeAgencementPere &A, const TypeAgencementPere &B) {
    if (B.size() < A.size()) return false;
    for (qsizetype i = 0; i < A.size(); ++i)
        if (A[i].PlaceRelative != B[i].PlaceRelative || A[i].Periode != B[i].Periode) return false;
    return true;
}

// All or nothing: the first refusal or an exception rolls back the children already placed. An
// exception is passed on, but a refusal is not reported to the caller. A lesson that is not a
// father is left as it is.
void AppliquerAgencement(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ANumeroPere,
                         const TypeAgencementPere &AAgencement) {
    const TypeCours pere = ABase.XiCours->GetExistant(ANumeroPere);
    if (pere.Parente != CoursPere) return;
    TPtr<ITransactionBase> tr = ABase.DebuterTransaction(false);
    bool refus = false;
    try {
        TPtr<IServiceCours> service = AccesServiceCours(ABase);
        for (const TypeDispositionFils &d : AAgencement) {
            refus = service
                        ->PoserFils(ADateEffet, d.Numero, d.PlaceRelative, d.Periode, 0,
                                    pere.DomainePotentiel,
                                    TypeOptionsPlacementCours{cReorganiserSiFilsVolatiles})
                        .EstUnRefus();
            if (refus) break;
        }
    } catch (...) {
        tr->Rollback();
        throw;
    }
    if (refus)
        tr->Rollback();
    else
        tr->Commit();
}

namespace {

const TypeOptionsDeposeCours cDeposePere{cExtraireCoursDepose, cSubstitutsGarantisViables,
                                         cVirerVerrouJaune};

// The father off its place over ADomaine, when it has one.
void DeposerPere(TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t APere,
                 TypeDomaine ADomaine) {
    const TypeCours pere = ABase.XiCours->GetExistant(APere);
    if (pere.Etat == Impose || pere.Etat == Pose)
        AccesServiceCours(ABase)->DeposerCours(ADateEffet, APere, ADomaine, cDeposePere);
}

} // namespace

// Calls the visitor with each arrangement applied in the base, then rolls everything back, so it
// must take out what it needs before it returns.
bool ParcourirCoursPereVolatile(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                                uint32_t ANumeroCours, const std::function<bool()> &AVisiteur) {
    // Read before the father is taken off its place, to recognise the arrangement the children
    // started with.
    const TypeAgencementPere initial = AgencementActuelDuPere(ABase, ANumeroCours);
    int32_t compteur = 0;
    TPtr<ITransactionBase> tr = ABase.DebuterTransaction(true);
    bool r = false;
    try {
        DeposerPere(ABase, ADateEffet, ANumeroCours,
                    ABase.XiCours->GetExistant(ANumeroCours).DomainePotentiel);
        r = ParcourirAgencements(ABase, ADateEffet, ANumeroCours, [&](const TypeAgencementPere &A) {
            // The limit also gives true, so the result does not tell a visitor that stopped from
            // an enumeration cut short.
            if (++compteur > LimitesAgencements().MaxAgencements) return true;
            // The starting arrangement is counted but not visited; a caller that wants it must
            // examine it before this call.
            if (AgencementsIdentiques(A, initial)) return false;
            AppliquerAgencement(ABase, ADateEffet, ANumeroCours, A);
            return AVisiteur();
        });
    } catch (...) {
        tr->Rollback();
        throw;
    }
    Tracer(QStringLiteral("   - Nb agencements explorés : %1 ").arg(compteur));
    tr->Rollback();
    return r;
}

// Evaluates the current arrangement into AValeursPlaces, then the others into scratch values, and
// takes over the places where another does better. The result tells which arrangement stands
// behind each place and week.
TypeMeilleureDispositionsFilsVolatiles AppliquerContraintesCoursPereVolatile(
    TBaseViVur &ABase, const TypeDateEffet &ADateEffet, uint32_t ANumeroCours, TypeDomaine ADomaine,
    TypeModeEvaluationCours AModeEvaluation, TDiagnostics *AAvecDiagnostic,
    TDiagnostics *AAvecDiagAssoupli, const TypeDiagnostics &AContraintesANePasAppliquer,
    TValeursPlaces &AValeursPlaces, TypeModeAuto AModeAutomatique, TypeCompteurEtapes *AProgress,
    const std::function<bool()> &AInterrompu) {
    const TypeAgencementPere initial = AgencementActuelDuPere(ABase, ANumeroCours);
    const uint32_t ppc = ABase.ParametresGrille->GetPlacesParCycle();
    TypeMeilleureDispositionsFilsVolatiles r;
    r.NumeroPere = ANumeroCours;
    // Places that no other arrangement improves keep the current one.
    for (auto &liste : r.DispositionsParPlaceEtSemaine)
        liste = QList<TypeAgencementPere>(qsizetype(ppc), initial);
    if (AInterrompu && AInterrompu()) return r;

    TOptimisationsCoursPeres &optim = TOptimisationsCoursPeres::DeBase(ABase);
    TJeuDeContraintesCoursAnnuel &jeu = JeuDeContraintesCoursAnnuel(ABase);
    optim.FixerOptimisationsCoursPeres(ANumeroCours, ADomaine, ADateEffet);
    jeu.ActiverCacheCliquesCoursVolatil(true);
    // Undoes the two settings above on every way out, early return and exception included. Being
    // declared before the transaction, it is destroyed after it.
    struct TFin {
        TOptimisationsCoursPeres &Optim;
        TJeuDeContraintesCoursAnnuel &Jeu;
        ~TFin() {
            Jeu.ActiverCacheCliquesCoursVolatil(false);
            Optim.LibererOptimisationsCoursPeres();
        }
    } fin{optim, jeu};

    jeu.AppliquerContraintesCoursNumero(
        ADateEffet, ANumeroCours, ADomaine, AModeEvaluation, AAvecDiagnostic, AAvecDiagAssoupli,
        AContraintesANePasAppliquer, AValeursPlaces, AModeAutomatique);
    // The count is made just for a caller that follows progress. When there are too many
    // arrangements, the father is anchored and the values of the current arrangement stand.
    // Without AProgress, the enumeration is bounded by its budget alone.
    if (AProgress) {
        const int32_t n = NbAgencementsPossiblesPourCoursNumero(ABase, ADateEffet, ANumeroCours);
        if (n < 0) {
            AccesServiceCours(ABase)->AncrerPere(ANumeroCours, true);
            return r;
        }
        AProgress->Total = n;
    }
    AValeursPlaces.InvaliderSaufCours(0);

    auto *assouplies = dynamic_cast<TValeursPlacesAssouplies *>(&AValeursPlaces);
    const TypeCours pere = ABase.XiCours->GetExistant(ANumeroCours);
    std::vector<TypeGenrePeriode> semaines;
    // A father on both weeks is judged once, over both; another one is judged for each week
    // separately.
    if (pere.Periode != TypeGenrePeriode::SemaineAB)
        semaines = {TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB};
    else
        semaines = {TypeGenrePeriode::SemaineAB};

    TPtr<ITransactionBase> tr = ABase.DebuterTransaction(true);
    try {
        DeposerPere(ABase, ADateEffet, ANumeroCours, ADomaine);
        ParcourirAgencements(ABase, ADateEffet, ANumeroCours, [&](const TypeAgencementPere &A) {
            if (AInterrompu) {
                TraiterMessagesEnAttente();
                if (AInterrompu()) return false;
            }
            if (AProgress) ++AProgress->Avance;
            if (AgencementsIdentiques(A, initial)) return false;
            std::unique_ptr<TValeursPlaces> v;
            // The scratch values have the same kind as the caller's, which makes the cast below
            // valid and lets violations be transferred.
            if (assouplies)
                v = std::make_unique<TValeursPlacesAssouplies>(ABase);
            else
                v = std::make_unique<TValeursPlaces>(&AValeursPlaces);
            std::unique_ptr<TDiagnostics> diag, diagAssoupli;
            // Separate diagnostics for each arrangement, so that the caller's are replaced just at
            // the places it wins.
            if (AAvecDiagnostic) diag = std::make_unique<TDiagnostics>(ABase, ADomaine);
            if (AAvecDiagAssoupli) diagAssoupli = std::make_unique<TDiagnostics>(ABase, ADomaine);
            AppliquerAgencement(ABase, ADateEffet, ANumeroCours, A);
            jeu.AppliquerContraintesCoursNumero(ADateEffet, ANumeroCours, ADomaine, AModeEvaluation,
                                                diag.get(), diagAssoupli.get(),
                                                AContraintesANePasAppliquer, *v, AModeAutomatique);
            for (TypeGenrePeriode w : semaines) {
                const TypeDomaine dw =
                    ADomaine * ABase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(w);
                if (dw.EstVide()) continue;
                for (uint32_t p = 0; p < ppc; ++p) {
                    const int32_t place = int32_t(p);
                    if (!v->PossibleSansAssouplissement(dw, place)) continue;
                    // A place that was impossible is taken whatever its value; otherwise the mean
                    // must be strictly higher. Against 5, another 5 changes nothing and 6 replaces
                    // it, so the earlier arrangement wins a tie.
                    if (AValeursPlaces.PossibleSansAssouplissement(dw, place) &&
                        v->GetValeurMoyenneSurDomaine(dw, place) <=
                            AValeursPlaces.GetValeurMoyenneSurDomaine(dw, place))
                        continue;
                    // Values, violations, diagnostics and arrangement are replaced together, so
                    // that what is shown for a place comes from the arrangement recorded for it.
                    AValeursPlaces.CopierValeursDe(*v, dw, place);
                    if (assouplies)
                        assouplies->TransfererViolationsDe(
                            static_cast<TValeursPlacesAssouplies &>(*v), dw, place);
                    if (AAvecDiagnostic) AAvecDiagnostic->RecopierDiagnosticsALaPlace(*diag, dw, p);
                    if (AAvecDiagAssoupli)
                        AAvecDiagAssoupli->RecopierDiagnosticsALaPlace(*diagAssoupli, dw, p);
                    // SemaineB goes to the second list, SemaineA and SemaineAB to the first. For a
                    // father on both weeks the second list therefore keeps the initial
                    // arrangement.
                    r.DispositionsParPlaceEtSemaine[w == TypeGenrePeriode::SemaineB ? 1 : 0]
                                                   [place] = A;
                }
            }
            // A better arrangement may still come, so the enumeration is not stopped here.
            return false;
        });
    } catch (...) {
        tr->Rollback();
        throw;
    }
    // The trial arrangements leave the base; the caller applies the one it chooses from the
    // result.
    tr->Rollback();
    return r;
}
