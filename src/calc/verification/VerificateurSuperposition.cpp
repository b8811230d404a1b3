/*
 * Finds courses that overlap on the timetable and corrects them by splitting fathers, cancelling
 * weeks or removing substitutes. The search applies its corrections phase after phase inside a
 * transaction that is abandoned at the end, so a phase works on what the preceding ones left and
 * only the lists of courses and weeks survive. Tester runs that search and keeps the lists when a
 * correction is asked for. Corriger, which must come after it, takes the lists and replays them
 * for good, with one transaction per course or father. Both work with the closed weeks ignored and
 * the cycle locks lifted. The report lines are limited in number, the lists are not.
 */
#include "calc/verification/VerificateurSuperposition.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/analyse/CoursComplexe.h"
#include "calc/analyse/TransactionAbandonnee.h"
#include "calc/contrats/AccesServices.h"
#include "calc/contrats/ServiceParametresConfiguration.h"
#include "calc/contrats/ServiceSubstitut.h"
#include "calc/contrats/ServicesVerificationCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/verification/OutilsVerificationCours.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Groupe.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/options/OptionsDizudo.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/Format.h"

#include <QStringList>

// RS_LignePere and RS_LigneCours are format strings filled with a number, then a text. Their
// placeholders must keep that order, because the search and the correction both format with them.
TAV_RESSOURCE(VerificateurSuperposition, RS_Titre, "**** SUPERPOSITION DE COURS")
TAV_RESSOURCE(VerificateurSuperposition, RS_TitreCorrection,
              "**** TRANSFORMATION,  ANNULATION OU SUPPRESSION DE COURS")
TAV_RESSOURCE(VerificateurSuperposition, RS_PhaseFreres,
              "** Cours fils en superposition avec un frère.")
TAV_RESSOURCE(VerificateurSuperposition, RS_PhaseAnnuel,
              "** Cours d'enseignement normal en superposition sur l'TAV annuel.\r\n"
              "   Ignore les superposition entre parties à cause des liens élèves\r\n"
              "   (Pour information, aucune correction envisagée)")
TAV_RESSOURCE(VerificateurSuperposition, RS_PhaseHistorique,
              "** Cours d'enseignement normal en superposition avec historique sur l'TAV à la "
              "semaine.")
TAV_RESSOURCE(VerificateurSuperposition, RS_PhaseSemaine,
              "** Cours d'enseignement normal ou historique en superposition sur l'TAV à la "
              "semaine (sauf avec histo).")
TAV_RESSOURCE(VerificateurSuperposition, RS_PhaseSubstituts,
              "** Cours de substitution en superposition avec un autre cours de substitution")
TAV_RESSOURCE(VerificateurSuperposition, RS_PhaseApresSubstituts,
              "** Cours d'enseignement normal en superposition de substituts (après la "
              "suppression des substituts en superposition).")
TAV_RESSOURCE(VerificateurSuperposition, RS_LignePere, "Cours père %d pour les fils %s.")
TAV_RESSOURCE(VerificateurSuperposition, RS_ClassePourGroupe,
              "___ClassePourTestSuperpositionGroupe")
TAV_RESSOURCE(VerificateurSuperposition, RS_LigneCours, "Cours %d sur le domaine %s")
TAV_RESSOURCE(VerificateurSuperposition, RS_Transformation,
              "** Transformation de cours fils en cours simples et indépendants")
TAV_RESSOURCE(VerificateurSuperposition, RS_TransformationImpossible,
              "** Transformation de cours fils en cours simples et indépendants impossible")
TAV_RESSOURCE(VerificateurSuperposition, RS_AnnuelNonEnvisage,
              "** Correction non envisagée des superposition de cours d'enseignement normal sur "
              "l'TAV annuel, sera fait sur TAV semaine")
TAV_RESSOURCE(VerificateurSuperposition, RS_AnnulationAnnuel,
              "** Annulation de cours d'enseignement normal sur l'TAV annuel")
TAV_RESSOURCE(VerificateurSuperposition, RS_AnnulationAnnuelImpossible,
              "** Annulation impossible de cours d'enseignement normal sur l'TAV annuel")
TAV_RESSOURCE(VerificateurSuperposition, RS_AnnulationHistorique,
              "** Annulation historique de cours d'enseignement normal sur TAV semaine")
TAV_RESSOURCE(VerificateurSuperposition, RS_AnnulationHistoriqueImpossible,
              "** Annulation historique impossible de cours d'enseignement normal sur TAV semaine")
TAV_RESSOURCE(VerificateurSuperposition, RS_AnnulationSemaine,
              "** Annulation de cours d'enseignement normal ou historique sur TAV semaine")
TAV_RESSOURCE(VerificateurSuperposition, RS_AnnulationSemaineImpossible,
              "** Annulation impossible de cours d'enseignement normal ou historique sur TAV "
              "semaine")
TAV_RESSOURCE(VerificateurSuperposition, RS_SuppressionSubstituts,
              "** Suppression de cours de substitution")
TAV_RESSOURCE(VerificateurSuperposition, RS_SuppressionSubstitutsImpossible,
              "** Suppression impossible de cours de substitution")

void TDicCoursDomaine::AjouterUnCycleAuCours(uint32_t ANumeroCours, uint32_t ACycle) {
    (*this)[ANumeroCours].AjouterCycle(ACycle);
}

// The first access to a course creates its entry with an empty domain, and later calls add to it.
// Two phases can therefore write to the same dictionary: weeks 3 and 4 from one and 4 and 7 from
// the other give 3, 4 and 7.
void TDicCoursDomaine::AjouterUnDomaineAuCours(uint32_t ANumeroCours, TypeDomaine ADomaine) {
    (*this)[ANumeroCours].AjouterDomaine(ADomaine);
}

namespace {
// The kinds of obstacle that count as an overlap. An obstacle of another kind returned by the
// analyser is dropped by AvecGenants.
constexpr TypeObstaclesSuperposition KGenants{rasGenantsCollectifs, rasGenantsSimples,
                                              rasGenantsFreres, rasGenantsAvecResiduIllicite};
// The limit applies to the report lines of a whole run, all phases together, and not to the
// courses found or corrected.
constexpr uint32_t KLimiteLignes = 200;

// The search and its corrections look at every week as open: the closed weeks are emptied
// for the guard's life, then computed again from the closures, whatever happens.
class TCloturesIgnorees {
public:
    // The guard changes the state of the base itself, so other code that reads the closures during
    // its life sees them empty too.
    explicit TCloturesIgnorees(TBaseViVur &ABase) : FBase(ABase) {
        FBase.RequetesDomaines->ViderSemainesCloturees();
    }
    ~TCloturesIgnorees() { FBase.RequetesDomaines->CalculerDomainesClotures(); }
    // A copy would compute the closures again at its own destruction, while the first guard is
    // still supposed to keep them empty.
    TCloturesIgnorees(const TCloturesIgnorees &) = delete;
    TCloturesIgnorees &operator=(const TCloturesIgnorees &) = delete;

private:
    TBaseViVur &FBase;
};

bool AvecGenants(TypeObstaclesSuperposition AObstacles) {
    return !(AObstacles * KGenants).EstVide();
}

// What stands in the way of a course on one cycle.
struct TypeGenantsCycle {
    // True when at least one obstacle of the kinds in KGenants was found on the cycle.
    bool Genants = false;
    // The course (or child) the obstacles were found against.
    uint32_t CoursEtudie = 0;
    // Collective obstacles, brothers or an illicit residue.
    bool AutresQueSimples = false;
    // The numbers of the courses that stand in the way as simple obstacles. Detailler sorts them
    // by kind, with the help of CoursEtudie.
    TypeEnsembleCardinal Simples;
};

// The obstacles of a course cycle by cycle: one pass of the analyser over all the cycles,
// a search on one cycle alone where the pass does not answer; none at all, without a
// search, for a course that nothing can stand in the way of.
class TGenantsDuCours {
public:
    // When GenantsPossibles says no, the second operand is not evaluated: FGenants stays empty,
    // FParCycle is true, and the cycles are then answered as free without a search. Otherwise the
    // pass fills FGenants and its return value tells whether it can be used.
    TGenantsDuCours(TAnalyseurSuperposition &AAnalyseur, uint32_t ACours,
                    const TypePlaceEtDuree &AEmplacement)
        : FAnalyseur(AAnalyseur), FCours(ACours), FEmplacement(AEmplacement),
          FParCycle(!AAnalyseur.GenantsPossibles(ACours, AEmplacement) ||
                    AAnalyseur.ChercherGenantsParCycle(ACours, AEmplacement, FGenants)) {}

    // Nothing in the way on all the cycles at once: none on any of them.
    bool SansGenants() {
        // The pass already holds the answer for all the cycles. Without it, a single search over
        // the whole placement decides, which costs less than one search per cycle.
        if (FParCycle) return FGenants.EstVide();
        return !AvecGenants(FAnalyseur.ChercherGenants(FCours, FEmplacement, {}));
    }

    // Gives the obstacles of one cycle, from the pass when it is sure of that cycle, from a
    // dedicated search otherwise. AutresQueSimples can only become true through the dedicated
    // search.
    TypeGenantsCycle Cycle(uint32_t ACycle) {
        TypeGenantsCycle r;
        // The pass may succeed as a whole and still leave some cycles uncertain; those alone are
        // searched again.
        if (FParCycle && !FGenants.Incertains.Contient(ACycle)) {
            r.Simples = FGenants.GenantsDuCycle(ACycle);
            r.Genants = !r.Simples.IsEmpty();
            r.CoursEtudie = FGenants.CoursEtudie;
            return r;
        }
        // The search works on a copy whose domain is reduced to the one cycle, so FEmplacement
        // keeps its full domain for the next calls.
        TypePlaceEtDuree e = FEmplacement;
        e.Domaine.Vider();
        e.Domaine.AjouterCycle(ACycle);
        const TypeObstaclesSuperposition o = FAnalyseur.ChercherGenants(FCours, e, {});
        r.Genants = AvecGenants(o);
        r.AutresQueSimples = o.Contient(rasGenantsCollectifs) || o.Contient(rasGenantsFreres) ||
                             o.Contient(rasGenantsAvecResiduIllicite);
        // These two calls take no course: they read what the analyser kept from the search just
        // made. Another search on the same analyser in between would mix the obstacles of two
        // courses.
        FAnalyseur.GetGenantsSimples(r.Simples);
        r.CoursEtudie = FAnalyseur.CoursEtudieEnDernier();
        return r;
    }

    // Sorts the simple obstacles of a cycle into normal courses, substitutes, history courses and
    // brothers. It must receive a result of Cycle from this same object, since CoursEtudie tells
    // the analyser which course they were found against.
    void Detailler(const TypeGenantsCycle &AGenants, TypeEnsembleCardinal &ANormaux,
                   TypeEnsembleCardinal &ASubstituts, TypeEnsembleCardinal &AHisto,
                   TypeEnsembleCardinal &AFreres) const {
        FAnalyseur.DetaillerGenants(AGenants.CoursEtudie, AGenants.Simples, ANormaux, ASubstituts,
                                    AHisto, AFreres);
    }

private:
    // Shared with the other courses of the phase and not owned; it must outlive this object.
    TAnalyseurSuperposition &FAnalyseur;
    uint32_t FCours;
    TypePlaceEtDuree FEmplacement;
    // Must stay declared before FParCycle: members are initialised in the order of declaration,
    // and the initialiser of FParCycle fills this one. The other way round, its own construction
    // would come after the pass had written to it.
    TAnalyseurSuperposition::TGenantsParCycle FGenants;
    bool FParCycle;
};

// Some of the kinds counted stand, history courses aside.
bool SansHistoriques(const TGenantsDuCours &AGenants, const TypeGenantsCycle &ACycle) {
    if (!ACycle.Genants) return false;
    // Such an obstacle is not a history course, so there is no need to sort the simple ones.
    if (ACycle.AutresQueSimples) return true;
    TypeEnsembleCardinal normaux, substituts, histo, freres;
    AGenants.Detailler(ACycle, normaux, substituts, histo, freres);
    // Substitutes do not count here either: a cycle where only history courses and substitutes
    // stand in the way gives false.
    return normaux.Count() > 0 || freres.Count() > 0;
}

// The lines of one phase, under its title, counted against the run's limit.
struct TPhase {
    QString Titre;
    QStringList Lignes;
};

// Keeps the first lines up to the limit but counts them all. With a limit of 200 and 250 lines,
// 200 are kept and the count ends at 250. The count is common to the phases, so a long first phase
// can leave the later ones without lines although their courses are still recorded.
class TCompteur {
public:
    // The count belongs to the caller, who reads the total after the run; the variable must
    // outlive the counter. It is not reset here.
    TCompteur(int32_t AMax, int32_t &ANombre) : FMax(AMax), FNombre(ANombre) {}
    void Ajouter(TPhase &APhase, const QString &ALigne) {
        if (FNombre < FMax) APhase.Lignes << ALigne;
        ++FNombre;
    }
    // The line is only written while it is kept: past the limit most courses are counted
    // alone.
    template <class F> void AjouterSiRetenue(TPhase &APhase, F ALigne) {
        // The functor is called at once or not at all, so it may capture the caller's locals by
        // reference.
        if (FNombre < FMax) APhase.Lignes << ALigne();
        ++FNombre;
    }

private:
    int32_t FMax;
    int32_t &FNombre;
};

// Builds one error per phase, with its lines as daughters, and chains it under AErreurMere with
// the general title. A phase without lines is skipped, so when none has a line AErreurMere is left
// as it was.
void Chainer(const QList<TPhase> &APhases, TPtr<IErreur> &AErreurMere, const QString &ATitre) {
    for (const TPhase &p : APhases) {
        if (p.Lignes.isEmpty()) continue;
        TPtr<IErreur> phase = NouvelleErreur(p.Titre);
        for (const QString &l : p.Lignes) AjouterErreurFille(NouvelleErreur(l), phase);
        ChainerErreurs({phase}, AErreurMere, ATitre);
    }
}

// Runs one course's correction in its own transaction: kept when it succeeds, undone when
// the service refuses a step. False then.
template <class F> bool CorrigerEnTransaction(TBaseViVur &ABase, F ACorrection) {
    const TPtr<ITransactionBase> transaction = ABase.DebuterTransaction(false);
    try {
        // A correction fails in two ways: it returns false, or it throws. Both undo its
        // transaction and give false, so the caller can report the course and go on with the next.
        const bool reussi = ACorrection();
        if (reussi)
            transaction->Commit();
        else
            transaction->Rollback();
        return reussi;
    } catch (const std::exception &e) {
        // The exception may come from the closing of the transaction itself, in which case there
        // may be nothing left to undo.
        if (transaction->EstOuverte()) transaction->Rollback();
        // The message is passed on before the exception is swallowed. An exception that does not
        // derive from std::exception is not caught here and goes up to the caller.
        MessageExceptionVerification(e);
        return false;
    }
}

// Lists the numbers for a report line: 12 and 15 give "12, 15", and an empty array gives an empty
// text.
QString Numeros(const TCardinalDynArray &ANumeros) {
    QStringList r;
    for (uint32_t n : ANumeros) r << QString::number(n);
    return r.join(QStringLiteral(", "));
}

TypeCausesAnnulationCours Causes(std::initializer_list<TypeCauseAnnulationCours> ACauses) {
    TypeCausesAnnulationCours r;
    for (TypeCauseAnnulationCours c : ACauses) r.Inclure(c);
    return r;
}

// The course's start and length as the analyser takes them: a child at its absolute place
// once its father is placed, its own place otherwise.
TypePlaceEtDuree EmplacementCours(const TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine) {
    // The domain is the caller's and not the course's own, which lets each phase limit the
    // analysis to the weeks it is interested in.
    const TypeCours &c = ABase.XiCours->GetExistant(ACours);
    const bool place = EstEtatPlace(ABase.XiCours->GetEtat(ACours));
    return TypePlaceEtDuree::Create(place ? ABase.XiCours->GetPlace(ACours) : c.Place, c.Duree,
                                    c.Periode, ADomaine);
}

TypeDomaine UnCycle(uint32_t ACycle) {
    TypeDomaine d;
    d.AjouterCycle(ACycle);
    return d;
}

// The cycles of ADomaine, in order.
std::vector<uint32_t> Cycles(TypeDomaine ADomaine) {
    std::vector<uint32_t> r;
    // The ascending order matters: Annuel takes the element after a cycle as the start of the next
    // interval. A cycle outside 1 to 62 would not be returned.
    for (uint32_t c = 1; c <= 62; ++c)
        if (ADomaine.Contient(c)) r.push_back(c);
    return r;
}

// One run of the search. The phases share the line counter, the lists of results and the sound
// cycles, and they change the base as they go, so their order is part of the result. It must live
// inside a transaction that is abandoned, since nothing here undoes the changes.
class TRecherche {
public:
    TRecherche(TBaseViVur &ABase, int32_t AMax, int32_t &ANombre, TypeSuperpositionsCours &ATrouves)
        : FBase(ABase), FCompteur(AMax, ANombre), FTrouves(ATrouves) {
        // Without any week in the year FSemainesAnnee stays empty, and the weekly phases and the
        // substitutes then find no cycle to examine.
        const int32_t n = ABase.RequetesDatesCycles->NombreSemaines();
        if (n > 0) FSemainesAnnee.AjouterIntervalle(1, uint32_t(n));
    }

    // Courses of one group collide through a class standing for the group, for the groups
    // without class parts.
    void ClassesDeGroupes() {
        // For each group concerned, creates a class and copies onto it the relations between the
        // group and its courses. Two courses of the group then share a class, which the analyser
        // can find occupied twice. The classes and copies disappear with the abandoned
        // transaction.
        TBaseViVur &b = FBase;
        for (uint32_t g : b.XiGroupe->TousLesNumeros()) {
            bool avecParties = false;
            for (uint32_t r : b.XiRelationGroupeComposante->RelationsDuGroupe(g))
                avecParties =
                    avecParties || b.XiRelationGroupeComposante->GetExistant(r).GenreComposante ==
                                       TypeGenreRessource::PartieDivision;
            if (avecParties) continue;
            // The relations are read before the class is created, and the copies are made from
            // this list alone. A group without any course needs no class.
            const TCardinalDynArray relations =
                b.XiRelationCoursRessource->RelationsDeRessource(g, TypeGenreRessource::Groupe);
            if (relations.isEmpty()) continue;
            const uint32_t classe = AccesServiceDeBase<IServiceCreationClasse>(b)->CreerClasse(
                TexteVerification(VerificateurSuperposition_RS_ClassePourGroupe) +
                QString::number(g));
            if (!classe) continue;
            const TPtr<IServiceCoursBasNiveau> direct = AccesServiceCoursBasNiveau(b);
            for (uint32_t r : relations) {
                TypeRelationCoursRessource copie = b.XiRelationCoursRessource->GetExistant(r);
                // The copy drops the identifier of the relation it comes from and changes the
                // resource; the other fields, such as the course, are kept.
                copie.Ident = 0;
                copie.GenreRessource = TypeGenreRessource::Classe;
                copie.NumeroRessource = classe;
                direct->DoCreerRelationCoursRessource(copie);
            }
        }
    }

    // Searches each normal child for obstacles among its brothers, writes one line per father,
    // then splits the fathers found.
    void Freres(TPhase &APhase) {
        TBaseViVur &b = FBase;
        TAnalyseurSuperposition analyseur(b, TypeDateEffet::MakeAnnuel, cAnalyseNormauxTavAnnuel,
                                          cAnnulationsModeMemePlace);
        // Grouping by father gives one line and one transformation per father, however many of its
        // children overlap, and lists the fathers in ascending order.
        std::map<uint32_t, TCardinalDynArray> filsParPere;
        for (uint32_t f : b.XiCours->CoursFils()) {
            const TypeCours &c = b.XiCours->GetExistant(f);
            if (c.StatutCours != EnseignementNormal || !c.NumeroCoursPere) continue;
            // This is state of the analyser and not an argument of the search, so it has to be set
            // again for each child before ChercherGenants.
            analyseur.PereEnPersonnalisation = c.NumeroCoursPere;
            if (!analyseur
                     .ChercherGenants(f, EmplacementCours(b, f, c.DomainePotentiel),
                                      {rasGenantsFreres})
                     .Contient(rasGenantsFreres))
                continue;
            filsParPere[c.NumeroCoursPere].append(f);
        }
        // No father is split before all the children have been examined: a split during the first
        // loop would change the brothers that the remaining children are compared with.
        for (const auto &[pere, fils] : filsParPere) {
            FTrouves.PeresASuperpositionInterne.append(pere);
            FCompteur.Ajouter(APhase,
                              Format(TexteVerification(VerificateurSuperposition_RS_LignePere),
                                     pere, Numeros(fils)));
        }
        // The later phases see the fathers split.
        for (uint32_t pere : FTrouves.PeresASuperpositionInterne) {
            TCardinalDynArray resultants;
            AccesServiceDeBase<IServiceCoursVerificateur>(b)->TransformerFilsEnCoursSimples(
                pere, resultants);
        }
    }

    // Examines the placed normal courses on a few evaluation cycles, each standing for the weeks
    // up to the next one, and turns the cycles with an overlap back into weeks. The courses are
    // always listed; they are cancelled only when ACorriger is set.
    void Annuel(TPhase &APhase, bool ACorriger) {
        TBaseViVur &b = FBase;
        // Over the whole year: the analyser keeps only the weeks of its date range, so a range
        // after the year would see nothing. History courses are left aside below instead.
        TAnalyseurSuperposition analyseur(b, TypeDateEffet::MakeAnnuel, cAnalyseNormauxTavAnnuel,
                                          cAnnulationsModeMemePlace);
        // The lower bound of 0 keeps a negative count from turning into a huge unsigned week
        // number.
        const uint32_t derniere = uint32_t(std::max(0, b.RequetesDatesCycles->NombreSemaines()));
        for (uint32_t n : b.XiCours->CoursNormaux()) {
            const TypeCours &c = b.XiCours->GetExistant(n);
            if (c.Parente == CoursPere) continue;
            if (!EstEtatPlace(b.XiCours->GetEtat(n))) continue;
            // Only the weeks already cancelled for this same cause are removed, whereas the weekly
            // phases remove those cancelled for any cause.
            const TypeDomaine tenu =
                c.DomaineCours - b.RequetesSubstituts->DomaineCoursNonAssure(
                                     n, c.DomaineCours, Causes({cacDorvaneSuperposition}));
            if (tenu.EstVide()) continue;
            const std::vector<uint32_t> evaluation =
                Cycles(DomainesPourCalcul(b).DomainePourEvaluationCours(n, tenu, false));
            const TypeDomaine frequence =
                b.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(c.Periode);
            TypeDomaine semaines, evalues;
            for (uint32_t cycle : evaluation) evalues.AjouterCycle(cycle);
            TGenantsDuCours genants(analyseur, n, EmplacementCours(b, n, evalues));
            for (size_t i = 0; i < evaluation.size(); ++i) {
                const uint32_t cycle = evaluation[i];
                if (!SansHistoriques(genants, genants.Cycle(cycle))) continue;
                // With evaluation cycles 1, 10 and 20 and a last week of 40, an overlap on 10
                // covers weeks 10 to 19 and one on 20 covers weeks 20 to 40.
                const uint32_t fin = i + 1 < evaluation.size() ? evaluation[i + 1] - 1 : derniere;
                TypeDomaine suite;
                // An evaluation cycle after the last week would give a reversed interval; it adds
                // nothing. The intersection below then keeps only the weeks on which the course's
                // kind of period takes place.
                if (fin >= cycle) suite.AjouterIntervalle(cycle, fin);
                semaines.AjouterDomaine(suite * frequence);
            }
            if (semaines.EstVide()) continue;
            FTrouves.CoursNormauxSupTavAnnuel.AjouterUnDomaineAuCours(n, semaines);
            Ligne(APhase, n, semaines);
            if (ACorriger)
                AccesServiceSubstitut(b)->AnnulerCours(n, semaines, cacDorvaneSuperposition, 0, {});
        }
    }

    // Phases on the weekly timetable: AStatuts the courses examined, ASain the cycles
    // remembered as sound (filled by the history phase, removed by the others).
    void Semaine(TPhase &APhase, TAnalyseurSuperposition &AAnalyseur, bool AHistorique,
                 bool AAvecHistoriques, TDicCoursDomaine &ADestination,
                 TypeCauseAnnulationCours ACause) {
        // AHistorique selects the history phase, which keeps the cycles where a history course is
        // in the way and remembers the free ones. Otherwise any obstacle counts and the remembered
        // cycles are skipped. AAvecHistoriques adds the history courses to those examined.
        TBaseViVur &b = FBase;
        TypeEnsembleStatut statuts{EnseignementNormal};
        if (AAvecHistoriques) statuts.Inclure(EnseignementHistorique);
        for (uint32_t n : b.XiCours->CoursDesStatuts(statuts)) {
            const TypeCours &c = b.XiCours->GetExistant(n);
            if (c.Parente == CoursPere || !EstEtatPlace(b.XiCours->GetEtat(n))) continue;
            TypeDomaine cycles = (c.DomaineCours - b.RequetesSubstituts->DomaineCoursNonAssure(
                                                       n, c.DomaineCours, ToutesCausesAnnulation)) *
                                 FSemainesAnnee;
            // A course that the history phase found free on cycles 3 and 5 out of 3, 4 and 5 is
            // searched on 4 alone. For a course without an entry the access creates an empty
            // domain, so nothing is removed; this is the case of history courses, which that phase
            // does not examine.
            if (!AHistorique) cycles = cycles - FSains[n];
            TypeDomaine semaines;
            if (cycles.EstVide()) continue;
            TGenantsDuCours genants(AAnalyseur, n, EmplacementCours(b, n, cycles));
            // Most of the work is avoided here for a free course: one answer for all its cycles,
            // which the history phase remembers together.
            if (genants.SansGenants()) {
                if (AHistorique) FSains[n].AjouterDomaine(cycles);
                continue;
            }
            for (uint32_t cycle : Cycles(cycles)) {
                const TypeGenantsCycle g = genants.Cycle(cycle);
                if (!g.Genants) {
                    if (AHistorique) FSains[n].AjouterCycle(cycle);
                    continue;
                }
                if (AHistorique) {
                    TypeEnsembleCardinal normaux, substituts, histo, freres;
                    genants.Detailler(g, normaux, substituts, histo, freres);
                    // The cycle has obstacles but no history course among them. It is neither kept
                    // nor remembered as sound, so the next weekly phase examines it again.
                    if (histo.Count() == 0) continue;
                }
                semaines.AjouterCycle(cycle);
            }
            if (semaines.EstVide()) continue;
            ADestination.AjouterUnDomaineAuCours(n, semaines);
            Ligne(APhase, n, semaines);
            // The cancellation is made at once and not after the loop, so the courses that follow
            // are searched on a base where this one has already given way. When two courses
            // overlap, the first examined is the one cancelled.
            AccesServiceSubstitut(b)->AnnulerCours(n, semaines, ACause, 0, {});
        }
    }

    // Looks for substitutes that overlap something and removes them on the weeks concerned. Like
    // the weekly phases, it applies each removal before it examines the next course.
    void Substituts(TPhase &APhase, TAnalyseurSuperposition &AAnalyseur) {
        TBaseViVur &b = FBase;
        for (uint32_t n : b.XiCours->CoursDuStatut(EnseignementRemplacement)) {
            const TypeCours &c = b.XiCours->GetExistant(n);
            if (!EstEtatPlace(c.Etat)) continue;
            // The product binds tighter than the difference: the course's weeks within the year,
            // less those cancelled for one of the two council causes. Weeks cancelled for another
            // cause are still examined.
            const TypeDomaine cycles =
                FSemainesAnnee * c.DomaineCours -
                b.RequetesSubstituts->DomaineCoursNonAssure(
                    n, c.DomaineCours, Causes({cacSessionConseil, cacConseilDeClasse}));
            if (cycles.EstVide()) continue;
            TGenantsDuCours genants(AAnalyseur, n, EmplacementCours(b, n, cycles));
            if (genants.SansGenants()) continue;
            TypeDomaine semaines;
            for (uint32_t cycle : Cycles(cycles)) {
                const TypeGenantsCycle g = genants.Cycle(cycle);
                if (!g.Genants) continue;
                TypeEnsembleCardinal normaux, substituts, histo, freres;
                genants.Detailler(g, normaux, substituts, histo, freres);
                // A normal course, a history course or a brother is enough to count the cycle. The
                // test on the substitutes themselves is only made when there are none of these.
                bool compte = normaux.Count() > 0 || histo.Count() > 0 || freres.Count() > 0;
                // Only substitutes in the way: one of them must itself be held that cycle.
                if (!compte)
                    for (uint32_t s : substituts)
                        if ((compte = b.RequetesSubstituts
                                          ->DomaineCoursNonAssure(s, UnCycle(cycle),
                                                                  ToutesCausesAnnulation)
                                          .EstVide() &&
                                      b.XiCours->GetDomaineCours(s).Contient(cycle)))
                            break;
                // With substitutes alone in the way, the cycle counts only if one of them includes
                // it in its domain and is not cancelled on it. The loop stops at the first such
                // substitute.
                if (compte) semaines.AjouterCycle(cycle);
            }
            if (semaines.EstVide()) continue;
            FTrouves.SubstitutsASupprimer.AjouterUnDomaineAuCours(n, semaines);
            Ligne(APhase, n, semaines);
            const uint32_t un[] = {n};
            // The result is not read during the search; Corriger makes the same call with another
            // error option and does look at it.
            AccesServiceSubstitut(b)->AnnulerOuSupprimer(un, semaines, cacPourFairePlace, 0, true,
                                                         OOT_ContinuerSiErreur);
        }
    }

private:
    void Ligne(TPhase &APhase, uint32_t ACours, TypeDomaine ASemaines) {
        FCompteur.AjouterSiRetenue(APhase, [&] {
            return Format(TexteVerification(VerificateurSuperposition_RS_LigneCours), ACours,
                          ASemaines.ToString());
        });
    }

    TBaseViVur &FBase;
    TCompteur FCompteur;
    TypeSuperpositionsCours &FTrouves;
    // For each course, the cycles where the history phase found nothing in the way.
    std::map<uint32_t, TypeDomaine> FSains;
    // Weeks beyond the year are never held.
    TypeDomaine FSemainesAnnee;
};
} // namespace

namespace VerificationCours {

TVerificateurSuperposition::TVerificateurSuperposition(bool ACorrigerSuperpositionsTavAnnuel)
    : FCorrigerSuperpositionsTavAnnuel(ACorrigerSuperpositionsTavAnnuel) {}

TBaseViVur &TVerificateurSuperposition::Base() const {
    // The cast is not checked at run time: the verifier must be attached to a base that really is
    // a TBaseViVur.
    return *static_cast<TBaseViVur *>(BaseXi());
}

// ANbErreur is increased and not reset, so the caller sets it to its starting value. It may end
// above ANbErreurMax, which only limits the lines kept.
void TVerificateurSuperposition::TrouverSuperpositionCours(TBaseViVur &ABase, int32_t ANbErreurMax,
                                                           bool ACoursTavAnnuelACorriger,
                                                           int32_t &ANbErreur,
                                                           TPtr<IErreur> &AErreurMere,
                                                           TypeSuperpositionsCours &ATrouves) {
    // The phases are addressed by index below, so the order of this list must follow the calls. It
    // is also the order of the report.
    QList<TPhase> phases{
        {TexteVerification(VerificateurSuperposition_RS_PhaseFreres), {}},
        {TexteVerification(VerificateurSuperposition_RS_PhaseAnnuel), {}},
        {TexteVerification(VerificateurSuperposition_RS_PhaseHistorique), {}},
        {TexteVerification(VerificateurSuperposition_RS_PhaseSemaine), {}},
        {TexteVerification(VerificateurSuperposition_RS_PhaseSubstituts), {}},
        {TexteVerification(VerificateurSuperposition_RS_PhaseApresSubstituts), {}}};
    {
        // Declared before the transaction and so destroyed after it: the changes are undone first,
        // then the closures are computed on the restored base.
        const TCloturesIgnorees clotures(ABase);
        // Everything the search changes to see the effect of its corrections goes.
        TTransactionAbandonnee transaction(ABase);
        // The lifting of the locks is part of the abandoned transaction, which is why they are not
        // put back by hand as in Corriger.
        AccesServiceDeBase<IServiceParametresConfiguration>(ABase)
            ->ModifierDomaineVerrouillageCycles(TypeDomaine());
        TRecherche recherche(ABase, ANbErreurMax, ANbErreur, ATrouves);
        recherche.ClassesDeGroupes();
        recherche.Freres(phases[0]);
        recherche.Annuel(phases[1], ACoursTavAnnuelACorriger);
        // Built after the splits and the annual cancellations, then shared by the four remaining
        // phases.
        TAnalyseurSuperposition semaine(ABase, TypeDateEffet::MakeAnnuel, cAnalyseTavSemaine,
                                        cAnnulationsModeNormal);
        // Must come before the other weekly phases, which skip the cycles it remembers as sound.
        recherche.Semaine(phases[2], semaine, true, false,
                          ATrouves.CoursNormauxSupHistoriquesTavSemaine, cacHistorique);
        recherche.Semaine(phases[3], semaine, false, true, ATrouves.CoursAnnulablesSupTavSemaine,
                          cacPourFairePlace);
        recherche.Substituts(phases[4], semaine);
        // The same search as phase 3, made again once the overlapping substitutes are gone. Its
        // weeks are added to those already found for the same courses.
        recherche.Semaine(phases[5], semaine, false, true, ATrouves.CoursAnnulablesSupTavSemaine,
                          cacPourFairePlace);
    }
    // Outside the block on purpose: the errors are built when the transaction is abandoned and the
    // closures are back.
    Chainer(phases, AErreurMere, TexteVerification(VerificateurSuperposition_RS_Titre));
}

void TVerificateurSuperposition::Tester(TPtr<IErreur> &AErreur,
                                        TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Forgets the lists of an earlier run, so that Corriger cannot replay them if this one stops
    // early.
    FTrouves.reset();
    const uint8_t flags = AOptions.GetFlags();
    // This flag runs the search whatever the option says. Otherwise an inactive option stops here
    // without an error, and the manual one needs a forced check that does not exclude overlaps.
    if (!(flags & cVerifChevauchementForce)) {
        switch (OptionsDizudo.VerificateurSuperpositionCours) {
        case TAV_Inactif: return;
        case TAV_ActifEnVerificationManuelle:
            if (!(flags & cVerifForcee) || (flags & cVerifSansChevauchementManuel)) return;
            break;
        case TAV_ActifSurTouteVerificationBase: break;
        }
    }
    TBaseViVur &b = Base();
    auto trouves = std::make_unique<TypeSuperpositionsCours>();
    int32_t nombre = 0;
    TrouverSuperpositionCours(b, int32_t(KLimiteLignes), FCorrigerSuperpositionsTavAnnuel, nombre,
                              AErreur, *trouves);
    // When the annual overlaps are only reported, the courses concerned become the extracted ones
    // and the others stop being so. This is written to the base for good, even without a request
    // for correction. With no annual overlap the current extraction is left alone.
    if (!FCorrigerSuperpositionsTavAnnuel && !trouves->CoursNormauxSupTavAnnuel.empty())
        for (uint32_t n : b.XiCours->TousLesNumeros()) {
            TypeCours c = b.XiCours->GetExistant(n);
            const bool extrait = trouves->CoursNormauxSupTavAnnuel.contains(n);
            // Only the courses whose state changes are written.
            if (c.EstExtrait == extrait) continue;
            c.EstExtrait = extrait;
            b.XiCours->Modifier(n, c);
        }
    // The lists are kept only for a correction that was asked for and has something to do;
    // FTrouves stays null otherwise, and Corriger then returns at once.
    if ((flags & cVerifCorriger) && nombre > 0) FTrouves = std::move(trouves);
}

void TVerificateurSuperposition::Corriger(TPtr<IErreur> &AErreur,
                                          TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.Relancer = false;
    if (!FTrouves) return;
    TBaseViVur &b = Base();
    // The lists are taken out of the member, so a second call without a new Tester does nothing.
    const std::unique_ptr<TypeSuperpositionsCours> trouves = std::move(FTrouves);
    int32_t nombre = 0;
    // A fresh count: the correction report has its own limit, independent of the lines used by the
    // search.
    TCompteur compteur(int32_t(KLimiteLignes), nombre);
    const auto phase = [](const TChaineRessource &ATitre) {
        return TPhase{TexteVerification(ATitre), {}};
    };
    TPhase transformes = phase(VerificateurSuperposition_RS_Transformation),
           nonTransformes = phase(VerificateurSuperposition_RS_TransformationImpossible);
    // Without the annual correction the same list is still reported, under a title saying that it
    // is not corrected here.
    TPhase annuel = phase(FCorrigerSuperpositionsTavAnnuel
                              ? VerificateurSuperposition_RS_AnnulationAnnuel
                              : VerificateurSuperposition_RS_AnnuelNonEnvisage),
           annuelImpossible = phase(VerificateurSuperposition_RS_AnnulationAnnuelImpossible);
    TPhase histo = phase(VerificateurSuperposition_RS_AnnulationHistorique),
           histoImpossible = phase(VerificateurSuperposition_RS_AnnulationHistoriqueImpossible);
    TPhase semaine = phase(VerificateurSuperposition_RS_AnnulationSemaine),
           semaineImpossible = phase(VerificateurSuperposition_RS_AnnulationSemaineImpossible);
    TPhase substituts = phase(VerificateurSuperposition_RS_SuppressionSubstituts),
           substitutsImpossible =
               phase(VerificateurSuperposition_RS_SuppressionSubstitutsImpossible);
    // Read before the locks are emptied, to be put back on both ways out. Unlike the search, these
    // changes are not in an abandoned transaction.
    const TypeDomaine verrous = b.ParametresConfiguration->GetDomaineVerrouCycles();
    const TPtr<IServiceParametresConfiguration> configuration =
        AccesServiceDeBase<IServiceParametresConfiguration>(b);
    configuration->ModifierDomaineVerrouillageCycles(TypeDomaine());
    const auto ligne = [&](TPhase &APhase, uint32_t ACours, TypeDomaine ASemaines) {
        compteur.AjouterSiRetenue(APhase, [&] {
            return Format(TexteVerification(VerificateurSuperposition_RS_LigneCours), ACours,
                          ASemaines.ToString());
        });
    };
    // Cancels the courses of a list one by one, each in its own transaction, and writes a line
    // under the title of success or failure. A refusal is known through an exception, since the
    // correction otherwise returns true.
    const auto annuler = [&](const TDicCoursDomaine &ACours, TypeCauseAnnulationCours ACause,
                             TPhase &AReussi, TPhase &AEchoue) {
        for (const auto &element : ACours) {
            // Named copies: a lambda may not capture structured bindings everywhere.
            const uint32_t n = element.first;
            const TypeDomaine semaines = element.second;
            const bool reussi = CorrigerEnTransaction(b, [&] {
                AccesServiceSubstitut(b)->AnnulerCours(n, semaines, ACause, 0, {});
                return true;
            });
            ligne(reussi ? AReussi : AEchoue, n, semaines);
        }
    };
    try {
        // Lives inside the try block, so the closures are computed again before the locks are put
        // back, whether the block ends normally or by an exception.
        const TCloturesIgnorees clotures(b);
        // The fathers come first, as in the search: the later lists were drawn up on a base where
        // they were already split.
        for (uint32_t pere : trouves->PeresASuperpositionInterne) {
            // Read before the transformation, because the line of a failure names the children
            // while that of a success names the resulting courses.
            const TCardinalDynArray fils = b.XiCours->CoursFilsDe(pere);
            TCardinalDynArray resultants;
            const bool reussi = CorrigerEnTransaction(b, [&] {
                return AccesServiceDeBase<IServiceCoursVerificateur>(b)
                    ->TransformerFilsEnCoursSimples(pere, resultants)
                    .isEmpty();
            });
            compteur.Ajouter(reussi ? transformes : nonTransformes,
                             Format(TexteVerification(VerificateurSuperposition_RS_LignePere), pere,
                                    Numeros(reussi ? resultants : fils)));
        }
        for (const auto &[n, semaines] : trouves->CoursNormauxSupTavAnnuel)
            if (FCorrigerSuperpositionsTavAnnuel) {
                // A dictionary with one course lets the annual list go through annuler like the
                // others.
                TDicCoursDomaine un;
                un[n] = semaines;
                annuler(un, cacDorvaneSuperposition, annuel, annuelImpossible);
            } else
                ligne(annuel, n, semaines);
        annuler(trouves->CoursNormauxSupHistoriquesTavSemaine, cacHistorique, histo,
                histoImpossible);
        annuler(trouves->CoursAnnulablesSupTavSemaine, cacPourFairePlace, semaine,
                semaineImpossible);
        for (const auto &element : trouves->SubstitutsASupprimer) {
            const uint32_t n = element.first;
            const TypeDomaine semaines = element.second;
            const uint32_t un[] = {n};
            const bool reussi = CorrigerEnTransaction(b, [&] {
                const TPtr<IResultat> r = AccesServiceSubstitut(b)->AnnulerOuSupprimer(
                    un, semaines, cacPourFairePlace, 0, true, OOT_AnnulerSiErreur);
                // No result at all counts as a success, like a result that is not an error. An
                // error gives false, and the transaction of this substitute is undone.
                return !r || !r->EstErreur();
            });
            ligne(reussi ? substituts : substitutsImpossible, n, semaines);
        }
    } catch (...) {
        // The exception goes on to the caller, but not before the locks have their former domain
        // again.
        configuration->ModifierDomaineVerrouillageCycles(verrous);
        throw;
    }
    configuration->ModifierDomaineVerrouillageCycles(verrous);
    Chainer({transformes, nonTransformes, annuel, annuelImpossible, histo, histoImpossible, semaine,
             semaineImpossible, substituts, substitutsImpossible},
            AErreur, TexteVerification(VerificateurSuperposition_RS_TitreCorrection));
}

} // namespace VerificationCours
