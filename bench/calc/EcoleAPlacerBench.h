#pragma once

// The generated school of the query benchmarks (BaseGenereeRequetes.h) with its courses
// unplaced, weekly and of one calendar, the fake course services of the calculation's tests
// installed and the calculation objects opened: what the solver benchmarks run on.
#include "calc/CoursGeneresAPlacer.h"

#include "calc/FauxServicesCours.h"
#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/noyau/CachePoidsCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/resolution/ResoluteurCours.h"

// Accepts every solution as definitive; one pass transaction at a time.
struct TControleBench : IControleResoluteur {
    explicit TControleBench(TBaseXi &ABase) : Base(ABase) {}
    TBaseXi &Base;
    int32_t AccepterSolution(const TCardinalDynArray &) override { return 1; }
    void DebutTour() override {}
    void DebutPasse(int32_t, int32_t, int32_t, uint32_t, int32_t) override {}
    void NoeudExplore() override {}
    void FinCours(uint32_t, TypeRaisonInterruption, TypeProfondeur, const QString &,
                  const TCardinalDynArray &) override {}
    TPtr<ITransactionBase> NouvelleTransaction() override { return Base.DebuterTransaction(false); }
};

struct TEcoleAPlacer {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServicesCours> Faux;
    TBaseGeneree Generee;
    TypeDomaine Annee;

    explicit TEcoleAPlacer(int ANombreCours) {
        Annee = RemplirCoursGeneresAPlacer(*Base, Generee, ANombreCours, false);
        Faux = TFauxServicesCours::Installer(*Base);
        DomainesPourCalcul(*Base).MettreAJourDomaineCalculateur();
        CachePoidsCours(*Base);
        OuvrirContraintesCoursDeBase(*Base, nullptr);
    }
    ~TEcoleAPlacer() { FermerContraintesCoursDeBase(*Base); }
    static TProcAdapterOptions Adaptateur() {
        return [](int32_t, int32_t, TypeOptionsResolCours &AOptions) { AOptions.MaxDepose = 2; };
    }
    int Places() const {
        int n = 0;
        for (uint32_t c : Generee.Cours) n += Base->XiCours->GetExistant(c).Etat == Pose;
        return n;
    }
};
