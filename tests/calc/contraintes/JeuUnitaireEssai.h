#pragma once

// The single-constraint set of the subject rules: the constraint at the cousin level, over a
// teacher and a class, the calculation objects opened first.

#include "calc/contraintes/JeuUniqueEssai.h"

#include "calc/noyau/Diagnostics.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"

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
    // Ten places a day in sequences of two, the morning the places before AMidi.
    void GrilleSequencesDeDeux(uint32_t AMidi) {
        TParametresGrille &g = *Base->ParametresGrille;
        g.SetPlacesParSequence(2);
        g.SetSequencesParJour(5);
        g.SetDebutDemiPension(AMidi);
        g.SetFinDemiPension(AMidi);
    }
    // A placed course of the resource over ADomaine, with the subject AMatiere (0: none given).
    uint32_t CoursPlaceDe(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADuree,
                          uint32_t APlace, uint32_t AMatiere = 0,
                          TypeDomaine ADomaine = Semaines(1, 4),
                          TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineA) {
        uint32_t c = 0;
        Construire([&] {
            c = CoursPlace(ADuree, APlace, ADomaine);
            TypeCours r = Base->XiCours->GetExistant(c);
            if (AMatiere) r.NumeroMatiere = AMatiere;
            r.Periode = APeriode;
            Base->XiCours->Modifier(c, r);
            Lier(c, AGenre, ARessource);
        });
        return c;
    }
    static std::set<uint32_t> Plage(uint32_t ADebut, uint32_t AFin) {
        std::set<uint32_t> r;
        for (uint32_t p = ADebut; p <= AFin; ++p) r.insert(p);
        return r;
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
