#pragma once

// The single-constraint set of the subject rules: the constraint at the cousin level, over a
// teacher and a class, the calculation objects opened first.

#include "calc/contraintes/JeuUniqueEssai.h"

#include "calc/noyau/Diagnostics.h"
#include "school/base/BaseViVur.h"
#include "school/enseignements/RelationCoursRessource.h"

struct TJeuUnitaireEssai : TJeuUniqueEssai {
    static constexpr TypeGenreRessource GProf = TypeGenreRessource::Professeur;
    static constexpr TypeGenreRessource GClasse = TypeGenreRessource::Classe;
    static constexpr TypeGenreRessource GPartie = TypeGenreRessource::PartieDivision;

    template <class C> C *CreerJeu(std::unique_ptr<C> AContrainte, bool ASubstitut = false) {
        OuvrirCalcul();
        return TJeuUniqueEssai::CreerJeu(ncContrainteDeCousin, std::move(AContrainte), ASubstitut);
    }
    void Evaluer(uint32_t ACours, TypeDomaine ADomaine, TDiagnostics *ADiagnostics = nullptr,
                 TypeDiagnostics AInactifs = {},
                 TypeModeEvaluationCours AMode = meEvaluerCoursPlacesPossibles) {
        TJeuUniqueEssai::Evaluer(ACours, ADomaine, AMode, ADiagnostics, AInactifs);
    }
    // The starts not possible over the whole of ADomaine among those that stay within their day.
    std::set<uint32_t> Interdites(TypeDomaine ADomaine, uint32_t ADuree) const {
        std::set<uint32_t> r;
        const uint32_t ppj = PlacesParJour();
        for (uint32_t p = 0; p < PlacesParCycle(); ++p)
            if (p % ppj + ADuree <= ppj && !Valeurs->Possible(ADomaine, int32_t(p))) r.insert(p);
        return r;
    }
};
