#pragma once

// A constraint set holding the initialisation constraints and one constraint under test at
// the cousin level, over a teacher and a class, with the evaluation through the set.

#include "calc/EcoleCalculEssai.h"

#include "calc/contraintes/ContraintesInitialisation.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <memory>
#include <set>
#include <vector>

struct TJeuUnitaireEssai : TEcoleCalculEssai {
    static constexpr TypeGenreRessource GProf = TypeGenreRessource::Professeur;
    static constexpr TypeGenreRessource GClasse = TypeGenreRessource::Classe;
    static constexpr TypeGenreRessource GPartie = TypeGenreRessource::PartieDivision;

    std::unique_ptr<TJeuDeContraintesCours> Jeu;
    std::unique_ptr<TValeursPlaces> Valeurs;

    // The set takes AContrainte at the cousin level; the grid is the base's.
    template <class C> C *CreerJeu(std::unique_ptr<C> AContrainte, bool ASubstitut = false) {
        OuvrirCalcul();
        if (ASubstitut)
            Jeu = std::make_unique<TJeuDeContraintesSubstitut>(*Base, nullptr, TypeDiagnostics());
        else
            Jeu = std::make_unique<TJeuDeContraintesCoursAnnuel>(*Base, nullptr, TypeDiagnostics());
        std::vector<std::unique_ptr<TContrainte>> init, cousin;
        init.push_back(
            std::make_unique<TContrainteInitialisationInfosDJ>(*Base, TypeDiagnostics()));
        init.push_back(
            std::make_unique<TContrainteInitialisationInfosDP>(*Base, TypeDiagnostics()));
        Jeu->AjouterContraintes(ncContrainteDInitialisation, std::move(init));
        C *r = AContrainte.get();
        cousin.push_back(std::move(AContrainte));
        Jeu->AjouterContraintes(ncContrainteDeCousin, std::move(cousin));
        Valeurs = std::make_unique<TValeursPlaces>(Jeu->ContexteCours()->InfoBase);
        return r;
    }
    void Evaluer(uint32_t ACours, TypeDomaine ADomaine, TDiagnostics *ADiagnostics = nullptr,
                 TypeDiagnostics AInactifs = {},
                 TypeModeEvaluationCours AMode = meEvaluerCoursPlacesPossibles) {
        Jeu->AppliquerContraintesCoursNumero(TypeDateEffet(), ACours, ADomaine, AMode, ADiagnostics,
                                             nullptr, AInactifs, *Valeurs, cModeManuel);
    }
    uint32_t PlacesParJour() const { return Jeu->ContexteCours()->InfoBase.PlacesParJour; }
    uint32_t PlacesParCycle() const { return Jeu->ContexteCours()->InfoBase.PlacesParCycle; }
    // The starts impossible over ADomaine among those that stay within their day.
    std::set<uint32_t> Interdites(TypeDomaine ADomaine, uint32_t ADuree) const {
        std::set<uint32_t> r;
        const uint32_t ppj = PlacesParJour();
        for (uint32_t p = 0; p < PlacesParCycle(); ++p)
            if (p % ppj + ADuree <= ppj && !Valeurs->Possible(ADomaine, int32_t(p))) r.insert(p);
        return r;
    }
};
