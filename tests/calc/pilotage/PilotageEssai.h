#pragma once

// The solver's school (ten places a cycle over two days, weeks 1 to 4, the fake course
// services) opened for calculation as a command would open a base built in memory, and a
// progress object that records what a run tells it.

#include "calc/resolution/ResolutionEssai.h"

#include "calc/contrats/InterfacesCalculateur.h"
#include "calc/pilotage/LancerCalcul.h"
#include "calc/pilotage/OptionsPlacementAuto.h"
#include "calc/pilotage/VuzCachesCalcul.h"
#include "calc/resolution/NiveauDeResolutionOptimisation.h"

#include "core/objets/ObjetInterfacable.h"

#include <functional>
#include <vector>

class TProgressionCalculEssai : public TObjetInterfacable,
                                public IProgressionCalculCours,
                                public IProgressionSolutionneur,
                                public IBreakpointProgrammable,
                                public IPasAPasCalculCours {
    TAV_INTERFACES(TProgressionCalculEssai, TObjetInterfacable, IProgressionCalculCours,
                   IProgressionSolutionneur, IBreakpointProgrammable, IPasAPasCalculCours)
public:
    TProgressionCalculEssai() : TObjetInterfacable(true) {}

    // (phase, begins) in the order told.
    std::vector<std::pair<TypeEtatProgressionCalcul, bool>> Phases;
    std::vector<uint32_t> CoursDansLOrdre;
    QStringList Questions;
    bool ReponseQuestion = false;
    // Asked at every poll; nil: never interrupted.
    std::function<bool()> Interrompre;

    bool InterruptionDemandee() override { return Interrompre && Interrompre(); }
    void ChangerEtatProgression(TypeEtatProgressionCalcul AEtat, bool ADebut) override {
        Phases.emplace_back(AEtat, ADebut);
    }
    void ActualiserCompteurs() override {}
    void FixerAvancement(int32_t) override {}
    void Avancer(int32_t) override {}
    bool DemanderInterruption(const QString &ATexte) override {
        Questions.append(ATexte);
        return ReponseQuestion;
    }
    void AfficherPasse(int32_t, int32_t) override {}
    void AfficherCompteurs(const TypeCompteursSolutionneur &) override {}
    void CoursTraite() override {}
    void AvantPlacementCours(uint32_t ACours) override { CoursDansLOrdre.push_back(ACours); }
    // The courses told placed step by step.
    std::vector<uint32_t> PasAPas;
    void CoursPlace(const TypeDateEffet &, uint32_t ACours, int32_t) override {
        PasAPas.push_back(ACours);
    }

    bool AVu(TypeEtatProgressionCalcul AEtat) const {
        for (const auto &[etat, debut] : Phases)
            if (etat == AEtat) return true;
        return false;
    }
};

struct TPilotageEssai : TResolutionEssai {
    void SetUp() override {
        TResolutionEssai::SetUp();
        NiveauDeResolutionOptimisation().RevenirDefauts();
        OptionsPlacementAuto = DefautsOptionsPlacementAuto;
    }
    // An extracted weekly course of the resources, to be placed.
    uint32_t
    CoursExtrait(std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources) {
        const uint32_t c = CoursDe(ARessources);
        TypeCours r = Base->XiCours->GetExistant(c);
        r.EstExtrait = true;
        r.DansDomaine = true;
        Base->XiCours->Modifier(c, r);
        return c;
    }
    TVuzCachesCalcul &OuvrirPilotage() { return OuvrirCalculSurBase(*Base); }
    int NombreDansEtat(TypeEtatCours AEtat) const {
        int n = 0;
        for (uint32_t c : Base->XiCours->TousLesNumeros())
            n += Base->XiCours->GetExistant(c).Etat == AEtat;
        return n;
    }
};
