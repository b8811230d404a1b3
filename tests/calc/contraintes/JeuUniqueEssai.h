#pragma once

// A set holding the initialisation constraints and one constraint under test, evaluated
// through the set's application, and the places it left possible.

#include "calc/EcoleCalculEssai.h"

#include "calc/contraintes/AssouplissementsEssai.h"
#include "calc/contraintes/ContraintesInitialisation.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"

#include <initializer_list>
#include <memory>
#include <set>
#include <utility>
#include <vector>

struct TJeuUniqueEssai : TEcoleCalculEssai {
    std::unique_ptr<TJeuDeContraintesCours> Jeu;
    std::unique_ptr<TValeursPlaces> Valeurs;
    TPtr<TJeuDAssouplissements> Assouplissements;

    // The set, annual or substitute, with AContrainte alone at ANiveau; AAvant, when given, at
    // the resource level before it (a test's preparation of the context).
    template <class C>
    C *CreerJeu(TypeNiveauContrainte ANiveau, std::unique_ptr<C> AContrainte,
                bool ASubstitut = false, std::unique_ptr<TContrainte> AAvant = nullptr) {
        if (ASubstitut)
            Jeu = std::make_unique<TJeuDeContraintesSubstitut>(*Base, nullptr, TypeDiagnostics());
        else
            Jeu = std::make_unique<TJeuDeContraintesCoursAnnuel>(*Base, nullptr, TypeDiagnostics());
        std::vector<std::unique_ptr<TContrainte>> init, l;
        init.push_back(
            std::make_unique<TContrainteInitialisationInfosDJ>(*Base, TypeDiagnostics()));
        init.push_back(
            std::make_unique<TContrainteInitialisationInfosDP>(*Base, TypeDiagnostics()));
        Jeu->AjouterContraintes(ncContrainteDInitialisation, std::move(init));
        if (AAvant) {
            std::vector<std::unique_ptr<TContrainte>> avant;
            avant.push_back(std::move(AAvant));
            Jeu->AjouterContraintes(ncContrainteDeRessource, std::move(avant));
        }
        C *r = AContrainte.get();
        l.push_back(std::move(AContrainte));
        Jeu->AjouterContraintes(ANiveau, std::move(l));
        Valeurs = std::make_unique<TValeursPlaces>(Jeu->ContexteCours()->InfoBase);
        return r;
    }
    // The relaxations installed with their default thresholds, all on; once a test.
    void ActiverAssouplissements() {
        InstallerAssouplissementsDans(*Base, Assouplissements);
        Assouplissements->MettreSeuilsParDefaut();
        Assouplissements->ToutActiver(true);
    }
    // The values replaced by relaxed values, after CreerJeu.
    TValeursPlacesAssouplies &ValeursAssouplies() {
        auto v = std::make_unique<TValeursPlacesAssouplies>(*Base);
        TValeursPlacesAssouplies &r = *v;
        Valeurs = std::move(v);
        return r;
    }
    // A fresh school, for a table of cases; the set made on the former one goes first.
    void NouvelleBase() {
        Valeurs.reset();
        Jeu.reset();
        Base = CreerBaseEcoleEssai();
    }
    void Evaluer(uint32_t ACours, TypeDomaine ADomaine,
                 TypeModeEvaluationCours AMode = meEvaluerCoursPlacesPossibles,
                 TDiagnostics *ADiagnostics = nullptr, TypeDiagnostics AInactifs = {}) {
        Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), ACours, ADomaine, AMode, ADiagnostics,
                                             nullptr, AInactifs, *Valeurs, cModeManuel);
    }
    uint32_t PlacesParJour() const { return Jeu->ContexteCours()->InfoBase.PlacesParJour; }
    uint32_t PlacesParCycle() const { return Jeu->ContexteCours()->InfoBase.PlacesParCycle; }
    // The start places of a course of ADuree inside their day that are forbidden on a week of
    // ADomaine.
    std::set<int32_t> Interdites(TypeDomaine ADomaine, uint32_t ADuree) const {
        std::set<int32_t> r;
        const uint32_t ppj = PlacesParJour();
        for (uint32_t c = 1; c <= 62; ++c) {
            if (!ADomaine.Contient(c)) continue;
            for (uint32_t p = 0; p < PlacesParCycle(); ++p)
                if (p % ppj + ADuree <= ppj && !Valeurs->Possible(c, int32_t(p)))
                    r.insert(int32_t(p));
        }
        return r;
    }
    // The places of the closed ranges [first, last].
    static std::set<int32_t> Plages(std::initializer_list<std::pair<int32_t, int32_t>> APlages) {
        std::set<int32_t> r;
        for (auto [debut, fin] : APlages)
            for (int32_t p = debut; p <= fin; ++p) r.insert(p);
        return r;
    }
    bool DiagnosticEn(int32_t APlace, TypeDomaine ADomaine, TypeDiagnostic ADiag) const {
        return Valeurs->DiagnosticsALaPlace(APlace, ADomaine).Contient(ADiag);
    }
};
