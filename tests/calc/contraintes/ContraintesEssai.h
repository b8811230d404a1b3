#pragma once

// Constraints for the tests of the course constraint set: a cousin constraint that forbids
// the spans of the related courses (the occupation), and direct and indirect constraints that
// count what the set does with them.

#include "calc/contraintes/ContrainteCours.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"

#include <functional>
#include <stdexcept>

// Forbids every start place of the evaluated course whose span meets a cousin's.
class TOccupationEssai : public TContrainteIndirecteCours {
public:
    explicit TOccupationEssai(TBaseViVur &ABase, TypeDiagnostics ADiagnostics = {DiagOccupe},
                              TypeDiagnostic ACause = DiagOccupe,
                              TypeDiagnostic ADiagnosticPourViolation = DiagAucun)
        : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation), FCause(ACause) {
    }

    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override {
        ++Initialisations;
        TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    }
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override {
        ++Finalisations;
        TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
    }
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *) override {
        const TypeRelationCoursRessource &r =
            FBaseViVur.XiRelationCoursRessource->GetExistant(ARelation);
        const TypeCours &c = FBaseViVur.XiCours->GetExistant(r.NumeroCours);
        Domaines.push_back(ADomaine);
        if (Lever) throw std::runtime_error("cousin");
        const uint32_t p = ContexteCours()->PlaceVraieCousin(c);
        AValeursPlaces.Interdire(ADomaine, p, p + c.Duree - 1, ContexteCours()->CoursAEvaluer.Duree,
                                 nullptr, nullptr, FCause, DiagnoPourRessource);
    }

    int Initialisations = 0;
    int Finalisations = 0;
    std::vector<TypeDomaine> Domaines;
    bool Lever = false;

private:
    TypeDiagnostic FCause;
};

// Counts its applications and the resources it saw.
class TCompteurEssai : public TContrainteCours {
public:
    TCompteurEssai(TBaseViVur &ABase, TypeDiagnostics ADiagnostics)
        : TContrainteCours(ABase, ADiagnostics, DiagAucun) {}
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override {
        TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
        Ressources.push_back(ContexteCours()->RessourceAEvaluer);
        if (Action) Action(AValeursPlaces);
    }
    std::vector<TypeRessourceContexte> Ressources;
    std::function<void(TValeursPlaces &)> Action;
};
