/*
 * Improves a placed timetable in passes: the evaluator offers a course, the best-place search
 * tries to move it, and the evaluator judges the resulting state through a small adapter. A second
 * adapter passes interruption requests to the search and to the loop. The shared level object
 * gives the search depth of each pass and is raised when a pass brings few gains. Scope objects
 * put the relaxations, the forced violations, the level's selection and the counters in order on
 * every way out, so the order in which they are declared matters.
 */
#include "calc/resolution/OptimisationSelonEvaluateur.h"

#include "calc/contraintes/Assouplissement.h"
#include "calc/contraintes/GestionViolationsBase.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/contrats/OptimiseurEvaluateur.h"
#include "calc/resolution/NiveauDeResolutionOptimisation.h"
#include "calc/resolution/RechercheMeilleurePlace.h"
#include "calc/traces/TracesCalculateur.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

#include "core/objets/ObjetInterfacable.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The evaluator's interruption, else its sink's; the search polls it at every node.
class TInterruptionEvaluateur : public TObjetInterfacable, public IInterruptible {
    TAV_INTERFACES(TInterruptionEvaluateur, TObjetInterfacable, IInterruptible)
public:
    explicit TInterruptionEvaluateur(IOptimiseurEvaluateur &AEvaluateur)
        : TObjetInterfacable(true), FEvaluateur(AEvaluateur) {
        // FPropre stays empty when the evaluator has no IInterruptible; the sink is then asked
        // instead.
        Supports<IInterruptible>(&AEvaluateur, FPropre);
    }
    bool InterruptionDemandee() override {
        if (FPropre) return FPropre->InterruptionDemandee();
        // Fetched at each poll rather than kept, so a sink replaced during the run is followed.
        // Without a sink the run is not interrupted.
        ISuiveurTraitement *s = FEvaluateur.GetSuiveur();
        return s && s->InterruptionDemandee();
    }

private:
    IOptimiseurEvaluateur &FEvaluateur;
    TPtr<IInterruptible> FPropre;
};

// The search's judge of a complete branch: the evaluator's answer on the state tried.
class TJugeEvaluateur : public TObjetInterfacable, public IAmeliorationOptim {
    TAV_INTERFACES(TJugeEvaluateur, TObjetInterfacable, IAmeliorationOptim)
public:
    explicit TJugeEvaluateur(IOptimiseurEvaluateur &AEvaluateur)
        : TObjetInterfacable(true), FEvaluateur(AEvaluateur) {}
    // Both arguments are ignored, as the evaluator judges the state itself. Counting comes before
    // the call, so a refused trial counts as well.
    bool EstUneAmelioration(const TypeEnsembleCardinal &, TypeDomaine) override {
        ++Evaluations;
        return FEvaluateur.Ameliore();
    }
    int64_t Evaluations = 0;

private:
    IOptimiseurEvaluateur &FEvaluateur;
};

// The relaxations and the forced violations out of the way for the scope, given back after.
class THorsAssouplissements {
public:
    explicit THorsAssouplissements(TBaseViVur &ABase) : FBase(ABase) {
        if (TJeuDAssouplissements *j = JeuDAssouplissements(ABase)) {
            FActif = j->JeuActif;
            j->JeuActif = false;
        }
        if (TGestionViolationsBase *g = GestionViolationsBase(ABase);
            g && g->AvecViolationsForcees()) {
            // Numbering starts at 1 and ends at the first null. The violations are copied by value
            // because the manager's own are released just after.
            for (uint32_t n = 1; const TypeViolationForcee *v = g->ViolationForceeNumero(n); ++n) {
                FForcees.push_back(*v);
                FDomaineForce.AjouterDomaine(v->FDomaineForce);
            }
            g->LibererLesViolationsForcees();
        }
    }
    // The flag goes back to the value it had, not simply to true. Nothing is fixed again when no
    // violation had been saved.
    ~THorsAssouplissements() {
        if (TJeuDAssouplissements *j = JeuDAssouplissements(FBase)) j->JeuActif = FActif;
        if (!FForcees.empty())
            if (TGestionViolationsBase *g = GestionViolationsBase(FBase))
                g->FixerLesViolationsForcees(FForcees, FDomaineForce);
    }
    // A copy would give everything back a second time when destroyed.
    THorsAssouplissements(const THorsAssouplissements &) = delete;
    THorsAssouplissements &operator=(const THorsAssouplissements &) = delete;

private:
    TBaseViVur &FBase;
    bool FActif = false;
    std::vector<TypeViolationForcee> FForcees;
    TypeDomaine FDomaineForce;
};

// Tested at each offer, since an earlier move of the same pass may have changed the course's
// state.
bool EstTraitable(const TypeCours *ACours) {
    return ACours && ACours->Etat == Pose && ACours->StatutCours == EnseignementNormal &&
           ACours->Parente != CoursFils && ACours->DansDomaine;
}

} // namespace

bool OptimiserSelonEvaluateur(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                              IOptimiseurEvaluateur &AEvaluateur, bool AAvancee,
                              TypeCompteursOptimisationEvaluateur *ACompteurs) {
    TypeCompteursOptimisationEvaluateur compteurs;
    const bool trace = EstTracable(tcMinimisationPermanence);
    const TypeDomaine domaine = AEvaluateur.GetDomaine();
    const TPtr<TInterruptionEvaluateur> interruption = Creer<TInterruptionEvaluateur>(AEvaluateur);
    const TPtr<TJugeEvaluateur> juge = Creer<TJugeEvaluateur>(AEvaluateur);
    TNiveauDeResolutionOptimisation &niveaux = NiveauDeResolutionOptimisation();
    // The answer is not needed: the loop reads Valeur at each pass to follow later raises.
    niveaux.Initialiser(roOptimisationPermanence, false);
    // Its destructor writes the counters out on a normal return and on an exception alike. It is
    // declared after the judge it refers to, so it runs while the judge still exists.
    struct TFin {
        TNiveauDeResolutionOptimisation &N;
        TypeCompteursOptimisationEvaluateur &C;
        TypeCompteursOptimisationEvaluateur *Sortie;
        const TJugeEvaluateur &J;
        ~TFin() {
            N.Finaliser();
            C.Evaluations = J.Evaluations;
            if (Sortie) *Sortie = C;
        }
    } fin{niveaux, compteurs, ACompteurs, *juge};
    // Declared before the search, hence destroyed after it: the search lives entirely with the
    // relaxations and forced violations out of the way.
    THorsAssouplissements horsAssouplissements(ABase);

    TRechercheMeilleurePlace recherche(ABase, ADateEffet, interruption.get(),
                                       roOptimisationPermanence, domaine);
    recherche.FIntfOptim = juge.get();
    if (AAvancee) recherche.FOptions = {optGenantsIndirects};

    // Both start at 1 only to let the first pass in.
    int64_t acceptesPasse = 1, traitesPasse = 1;
    while (!interruption->InterruptionDemandee() && acceptesPasse > 0 && traitesPasse > 0 &&
           compteurs.Passes < cNombreMaxPassesOptimisationEvaluateur) {
        const int32_t passe = ++compteurs.Passes;
        acceptesPasse = traitesPasse = 0;
        const int32_t nombre = AEvaluateur.NombreCoursATraiter();
        int32_t position = 0;
        bool premier = true;
        // The level is at least 1: a search level of 0 would let the search go to its limit.
        recherche.FNiveauRecursiviteMax = std::max<uint32_t>(niveaux.Valeur(), 1);
        for (;;) {
            // Position 49 of 200 courses reports 50 * 100 / 200 = 25. The test on nombre avoids a
            // division by zero.
            if (ISuiveurTraitement *s = AEvaluateur.GetSuiveur(); s && nombre > 0)
                s->Progression(std::min((position + 1) * 100 / nombre, 100), passe);
            // The second argument is true only for the first request of the second and later
            // passes.
            const uint32_t cours = AEvaluateur.CoursSuivant(position, premier && passe > 1, false);
            premier = false;
            // Interruption is asked again here so that no new trial starts after the request.
            if (cours == 0 || interruption->InterruptionDemandee()) break;
            const TypeCours *c = ABase.XiCours->Get(cours);
            if (!EstTraitable(c)) continue;
            const uint32_t anciennePlace = c->Place;
            ++traitesPasse;
            // From here on the course is used by its number, so nothing below relies on the
            // pointer c staying valid.
            TraiterMessagesEnAttente();
            if (recherche.PlacementMeilleurePlace(cours, domaine)) {
                ++acceptesPasse;
                AEvaluateur.Reevaluer();
                // The course itself is added when the search did not list it, so that it is marked
                // with those moved for it.
                TCardinalDynArray deplaces = recherche.FCoursDeplacesDernierSucces.Items();
                if (!deplaces.contains(cours)) deplaces.append(cours);
                ABase.XiCours->MarquerCours(deplaces);
                if (trace)
                    TracerLigneFormatee(u"  SUCCES OPTIM Passe %u Récurs %u Compteur %u "
                                        u"CompteurReussite %u Cours n°%u Place=%u "
                                        u"AnciennePlace=%u"_s,
                                        passe, recherche.FNiveauRecursiviteMax, traitesPasse,
                                        acceptesPasse, cours, ABase.XiCours->GetPlace(cours),
                                        anciennePlace);
            } else if (trace) {
                TracerLigneFormatee(u"  ECHEC OPTIM Passe %u Récurs %u Cours n°%u place %u"_s,
                                    passe, recherche.FNiveauRecursiviteMax, cours, anciennePlace);
            }
        }
        // Added after the inner loop, so an interrupted pass still counts what it did.
        compteurs.Traites += traitesPasse;
        compteurs.Acceptes += acceptesPasse;
        if (trace)
            TracerLigneFormatee(u" ===== %u SUCCES sur %u traités parmi %u Passe %u Récurs %u "
                                u"======"_s,
                                acceptesPasse, traitesPasse, nombre, passe,
                                recherche.FNiveauRecursiviteMax);
        // With 200 courses the bound is 10, so 1 to 9 accepted moves raise the level for the next
        // pass. Below 40 courses the integer division gives 0 or 1 and the level stays as it is.
        if (acceptesPasse > 0 && acceptesPasse < nombre / 20) niveaux.Incrementer();
    }
    return !interruption->InterruptionDemandee();
}
