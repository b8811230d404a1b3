#pragma once

// The school of 30 courses (calc/resolution/EcoleTrenteCoursEssai.h), or the generated school
// of the benchmark (bench/services/resolution/BenchResolutionServices.cpp), on a base served
// by the product's own services: the registry's services on an interlocutor, no stand-in of
// the calculation's tests; then the calculation objects opened as the end of a base read
// opens them, and the solver's main road run through them.

#include "calc/resolution/EcoleTrenteCoursEssai.h"

#include "services/registre/RegistreServicesVuz.h"

#include "calc/analyse/SelectionDomaine.h"
#include "calc/contraintes/Assouplissement.h"
#include "calc/contraintes/AssouplissementsSeuils.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/noyau/CachePoidsCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/resolution/NiveauDeResolutionOptimisation.h"
#include "calc/resolution/ResoluteurCours.h"
#include "calc/resolution/ResoluteurEchecs.h"
#include "calc/resolution/ServicesResolution.h"
#include "calc/violations/GestionViolationsDeBase.h"

#include "school/parametres/ParametresCalculateur.h"

#include "core/services/Interlocuteur.h"
#include "core/services/ListeProxiesServicesInvocables.h"

// Accepts every solution as definitive, one pass transaction at a time; when
// InterrompreApres is set, asks to stop from that call of InterruptionDemandee on.
struct TControlePlacementEssai : IControleResoluteur {
    explicit TControlePlacementEssai(TBaseXi &ABase) : Base(ABase) {}
    TBaseXi &Base;
    int64_t InterrompreApres = -1;
    int64_t Questions = 0;

    int32_t AccepterSolution(const TCardinalDynArray &) override { return 1; }
    void DebutTour() override {}
    void DebutPasse(int32_t, int32_t, int32_t, uint32_t, int32_t) override {}
    void NoeudExplore() override {}
    void FinCours(uint32_t, TypeRaisonInterruption, TypeProfondeur, const QString &,
                  const TCardinalDynArray &) override {}
    TPtr<ITransactionBase> NouvelleTransaction() override { return Base.DebuterTransaction(false); }
    bool InterruptionDemandee() override {
        return InterrompreApres >= 0 && Questions++ >= InterrompreApres;
    }
};

// Holds the base, so that it is made before the school that writes it.
struct TBaseServieEssai {
    TPtr<TBaseEcoleEssai> BaseServie = CreerBaseEcoleEssai();
};

struct TEcolePlacementEssai : TBaseServieEssai, TEcoleTrenteCours {
    TPtr<TInterlocuteur> Interlocuteur = Creer<TInterlocuteur>(FonctionHoteServices);
    // The services refuse a display date of effect for a change: the runs act on the year.
    TypeDateEffet Date = TypeDateEffet::MakeAnnuelAction;

    TEcolePlacementEssai() : TEcoleTrenteCours(*BaseServie) {
        Base->SetListeProxies(Interlocuteur->GetListeProxies());
        Interlocuteur->Activer(true);
        InstancierServicesVuz(*Interlocuteur, *Base);
    }
    ~TEcolePlacementEssai() {
        FermerContraintesCoursDeBase(*Base);
        RetirerServicesVuz(*Base);
        Interlocuteur->Activer(false);
        Base->SetListeProxies(nullptr);
    }
    TEcolePlacementEssai(const TEcolePlacementEssai &) = delete;
    TEcolePlacementEssai &operator=(const TEcolePlacementEssai &) = delete;

    // The calculation objects, as the end of a base read opens them: the representative
    // cycles and the weight cache, the domain selection on the whole year, the constraint
    // sets and the relaxed values, the relaxations with their default thresholds and the
    // teachers' maximum of hours relaxable, the solver's services and the violation manager.
    void OuvrirCalcul() {
        DomainesPourCalcul(*Base).MettreAJourDomaineCalculateur();
        CachePoidsCours(*Base);
        TSelectionDomaine::DeBase(*Base).Reinitialiser();
        TPtr<TJeuDAssouplissements> jeu = CreerJeuDAssouplissements(*Base);
        jeu->Enregistrer(*Base);
        OuvrirContraintesCoursDeBase(*Base, nullptr);
        EnregistrerServicesResolution(*Base);
        OuvrirGestionViolationsDeBase(*Base, nullptr);
    }

    // The main road: ResoudreCoursParPasses over the courses to place (first width 1, limit 3,
    // at most 2 removals), then the resolver of failed courses over what is left. The courses
    // still unplaced.
    std::vector<uint32_t> Placer(TControlePlacementEssai &AControle,
                                 TypeCompteursPlaceur *ACompteurs = nullptr) {
        TypeEnsembleCardinal cours(std::span<const uint32_t>(AP.data(), AP.size()));
        TypeEnsembleCardinal exclus;
        const TProcAdapterOptions adaptateur =
            [](int32_t, int32_t, TypeOptionsResolCours &AOptions) { AOptions.MaxDepose = 2; };
        ResoudreCoursParPasses(*Base, Date, cours, Annee, false, 1, 3, adaptateur, AControle,
                               exclus, false, ACompteurs);
        return NonPlaces();
    }
    void ResoudreEchecs() {
        NiveauDeResolutionOptimisation().RevenirDefauts();
        NombreEchecsInitial() = uint32_t(NonPlaces().size());
        TypeEnsembleCardinal deplaces;
        ResoudreCoursEnEchec(*Base, Date, roResolutionCours, {}, nullptr, Annee, {}, false,
                             deplaces, 0, 0);
    }
    std::vector<uint32_t> NonPlaces() const {
        std::vector<uint32_t> r;
        for (uint32_t c : AP) {
            const TypeEtatCours e = Base->XiCours->GetExistant(c).Etat;
            if (e != Pose && e != Impose) r.push_back(c);
        }
        return r;
    }
};
