/*
 * Sets up a small timetable in memory, lets a test add its rows, runs the solver over it and
 * offers ways to read the outcome. Rows come first, then Ouvrir builds the calculation objects on
 * them, then Resoudre runs the search. The search talks back through a TControleEssai, whose
 * answers steer it and whose counters the test reads afterwards. The result is then judged from
 * the rows of Base, by snapshot or by the overlap check, while trace capture wraps an action of
 * the test's choice.
 */
#pragma once

// A school for the solver: a grid of two days of five places (ten places a cycle), weeks 1
// to 4, the fake course services on the real tables, the constraint objects of the base
// opened, and a control object that accepts every solution as definitive unless told
// otherwise and records what the search reported.

#include "calc/EcoleCalculEssai.h"
#include "calc/FauxServiceViolation.h"
#include "calc/FauxServicesCours.h"

#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/resolution/ResoluteurCours.h"
#include "calc/traces/TracesCalculateur.h"
#include "calc/violations/GestionViolationsDeBase.h"
#include "core/diagnostics/Debogueur.h"
#include "core/options/OptionsLibrairies.h"
#include "data/base/BaseXi.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresGrille.h"

#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

// No two placed or imposed courses share a resource at a place on a week.
inline bool SansChevauchement(TBaseViVur &ABase) {
    // The key holds the resource kind as well as its number, so a teacher and a class with the
    // same number do not clash. A course at place 3 lasting 2 takes 3 and 4; another of the same
    // teacher at 4 in a shared week fails to insert, and the answer is false.
    std::set<std::tuple<int, uint32_t, uint32_t, uint32_t>> occupees;
    for (uint32_t rel : ABase.XiRelationCoursRessource->TousLesNumeros()) {
        const TypeRelationCoursRessource r = ABase.XiRelationCoursRessource->GetExistant(rel);
        const TypeCours c = ABase.XiCours->GetExistant(r.NumeroCours);
        if (c.Etat != Pose && c.Etat != Impose) continue;
        // Weeks are read from the course's own domain, not from the relation row; weeks beyond 62
        // are not looked at.
        for (uint32_t cycle = 1; cycle <= 62; ++cycle)
            if (c.DomaineCours.Contient(cycle))
                for (uint32_t p = c.Place; p < c.Place + c.Duree; ++p)
                    if (!occupees.emplace(int(r.GenreRessource), r.NumeroRessource, cycle, p)
                             .second)
                        return false;
    }
    return true;
}

// The lines the calculation traces of AMasque write while AAction runs, one a line.
inline QString LignesTracees(TypeTracesCalculateur AMasque, const std::function<void()> &AAction) {
    QStringList lignes;
    const bool actif = OptionsLibrairies.trace.actif;
    const TSortieDebogueur ancienne =
        DefinirSortieDebogueur([&](const QString &ALigne) { lignes << ALigne; });
    OptionsLibrairies.trace.actif = true;
    TracesCalculateur()->SetTracesActives(AMasque);
    // Restores through a destructor, so the settings come back even if AAction throws. Being
    // declared after lignes, it is destroyed first, and the sink that writes into lignes by
    // reference is replaced before lignes dies. The trace mask goes back to 0, not to its earlier
    // value.
    struct TRetour {
        bool Actif;
        TSortieDebogueur Sortie;
        ~TRetour() {
            TracesCalculateur()->SetTracesActives(0);
            OptionsLibrairies.trace.actif = Actif;
            DefinirSortieDebogueur(Sortie);
        }
    } retour{actif, ancienne};
    AAction();
    return lignes.join(u'\n');
}

struct TControleEssai : IControleResoluteur {
    explicit TControleEssai(TBaseXi &ABase) : Base(ABase) {}
    TBaseXi &Base;
    int32_t Reponse = 1;
    // When set, decides in place of Reponse and sees the courses of the solution offered.
    std::function<int32_t(const TCardinalDynArray &)> Accepter;
    std::function<bool()> Interrompre;
    std::vector<std::pair<uint32_t, TypeRaisonInterruption>> Fins;
    // Counts the solutions offered, whatever the answer given.
    int32_t Solutions = 0;

    int32_t AccepterSolution(const TCardinalDynArray &ACours) override {
        ++Solutions;
        return Accepter ? Accepter(ACours) : Reponse;
    }
    void DebutTour() override {}
    void DebutPasse(int32_t, int32_t, int32_t, uint32_t, int32_t) override {}
    void NoeudExplore() override {}
    void FinCours(uint32_t ACours, TypeRaisonInterruption ARaison, TypeProfondeur, const QString &,
                  const TCardinalDynArray &) override {
        Fins.emplace_back(ACours, ARaison);
    }
    TPtr<ITransactionBase> NouvelleTransaction() override { return Base.DebuterTransaction(false); }
    // Tested before the call because calling an empty std::function throws; unset means never
    // interrupt.
    bool InterruptionDemandee() override { return Interrompre && Interrompre(); }
    TPtr<TTraceurItems> Trace;
    ITracable *Traceur() override { return Trace.get(); }
};

struct TResolutionEssai : TEcoleCalculEssai {
    static constexpr TypeGenreRessource GProf = TypeGenreRessource::Professeur;
    static constexpr TypeGenreRessource GClasse = TypeGenreRessource::Classe;
    TPtr<TFauxServicesCours> Faux;
    TPtr<TFauxServiceViolation> ServiceViolation;
    // Plain pointer set by Ouvrir; it does not keep the manager alive.
    TGestionViolationsDeBase *Gestion = nullptr;
    TypeDomaine Annee = Semaines(1, 4);
    int32_t MaxDepose = 2;

    void SetUp() override {
        SemainesAB(4);
        TParametresGrille &g = *Base->ParametresGrille;
        g.SetPlacesParSequence(1);
        g.SetSequencesParJour(5);
        // Only days 0 and 1 are worked, which with 5 sequences of 1 place gives places 0 to 9.
        for (int32_t i = 0; i < 7; ++i) g.SetJoursOuvres(i, i < 2);
        Faux = TFauxServicesCours::Installer(*Base);
        ServiceViolation = TFauxServiceViolation::Installer(*Base);
    }
    void TearDown() override {
        // Closed while Base still exists, before the parent's own teardown.
        FermerContraintesCoursDeBase(*Base);
        TEcoleCalculEssai::TearDown();
    }
    // After the rows: the calculation objects and the violation manager.
    void Ouvrir() {
        OuvrirCalcul();
        OuvrirContraintesCoursDeBase(*Base, nullptr);
        TPtr<TGestionViolationsDeBase> g = Creer<TGestionViolationsDeBase>(*Base, nullptr);
        g->Enregistrer();
        Gestion = g.get();
    }
    // A weekly unplaced course of the resources.
    uint32_t CoursDe(std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources,
                     uint32_t ADuree = 1) {
        const uint32_t c = Cours(ADuree, Annee);
        TypeCours r = Base->XiCours->GetExistant(c);
        r.Periode = TypeGenrePeriode::SemaineAB;
        // The row is written back as still to be placed before its resources are linked; an empty
        // list gives a course with no resource.
        r.Etat = APoser;
        Base->XiCours->Modifier(c, r);
        for (auto [genre, numero] : ARessources) Lier(c, genre, numero, Annee);
        return c;
    }
    // The course hard-unavailable on every place but AOuvertes.
    void Ouvertes(uint32_t ACours, std::initializer_list<uint32_t> AOuvertes) {
        const uint32_t ppc = Base->ParametresGrille->GetPlacesParCycle();
        // Writes one row per closed place: with 10 places and {2, 3, 8} open, seven rows cover 0,
        // 1, 4, 5, 6, 7 and 9. An empty list closes the whole cycle.
        for (uint32_t p = 0; p < ppc; ++p) {
            if (std::find(AOuvertes.begin(), AOuvertes.end(), p) != AOuvertes.end()) continue;
            Indisponible(GA_Cours, ACours, p, p);
        }
    }
    // ADebut and AFin are both included, so equal values close a single place.
    void Indisponible(TypeGenreArticleDispo AGenre, uint32_t AArticle, uint32_t ADebut,
                      uint32_t AFin, TypeDomaine ADomaine = DomainePlein) {
        TypeDisponibilite d{};
        d.GenreArticle = AGenre;
        d.NumeroArticle = AArticle;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.GenreDisponibilite = GD_IndisponibiliteDure;
        d.DomaineDisponibilite = ADomaine;
        Base->XiDisponibilite->Creer(d);
    }
    TProcAdapterOptions Adaptateur() const {
        // Copies MaxDepose when the adapter is made; Resoudre makes a new one each time, so a
        // change counts from the next run.
        return [m = MaxDepose](int32_t, int32_t, TypeOptionsResolCours &AOptions) {
            AOptions.MaxDepose = m;
        };
    }
    TypeListeCardinal Resoudre(TypeEnsembleCardinal ACours, TControleEssai &AControle,
                               int32_t ALargeur = 1, int32_t ALimite = 3,
                               TypeCompteursPlaceur *ACompteurs = nullptr) {
        // Starts empty for each run and is not handed back to the caller.
        TypeEnsembleCardinal exclus;
        return ResoudreCoursParPasses(*Base, TypeDateEffet(), ACours, Annee, false, ALargeur,
                                      ALimite, Adaptateur(), AControle, exclus, false, ACompteurs);
    }
    // Every course row as (number, state, place, period, failure kind).
    using TypeLigne = std::tuple<uint32_t, int, uint32_t, int, int>;
    // Two snapshots compare equal when these five fields match; a change of duration or weeks does
    // not show.
    std::vector<TypeLigne> Instantane() const {
        std::vector<TypeLigne> r;
        for (uint32_t n : Base->XiCours->TousLesNumeros()) {
            const TypeCours c = Base->XiCours->GetExistant(n);
            r.emplace_back(n, int(c.Etat), c.Place, int(c.Periode), int(c.RaisonEchec));
        }
        return r;
    }
    // Unplaced courses are listed too, with whatever place their row holds, so check the state
    // separately.
    std::map<uint32_t, uint32_t> Places() const {
        std::map<uint32_t, uint32_t> r;
        for (uint32_t n : Base->XiCours->TousLesNumeros())
            r[n] = Base->XiCours->GetExistant(n).Place;
        return r;
    }
    TypeCours Ligne(uint32_t ACours) const { return Base->XiCours->GetExistant(ACours); }
    // A fresh base for the next case of a table.
    void Recommencer() {
        // Must come before Base is replaced, or the close would act on the new base. MaxDepose and
        // Annee keep their values, and the new base needs its rows and another Ouvrir before
        // solving.
        FermerContraintesCoursDeBase(*Base);
        Base = CreerBaseEcoleEssai();
        SetUp();
    }
};
