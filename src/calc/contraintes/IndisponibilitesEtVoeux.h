#pragma once

#include "calc/contraintes/ContrainteCours.h"
#include "core/conteneurs/AssociationCardinalDomaine.h"

#include <memory>

// The course's own week choice, unavailabilities and wishes, and the bonus of joining the
// placed courses it is grouped with.
class TContrainteIndisponibilitesEtVoeuxCours : public TContrainteCours {
public:
    TContrainteIndisponibilitesEtVoeuxCours(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                                            TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                            TContrainte *AContrainteMere = nullptr);
    // Not for a child whose father is not placed.
    bool Applicable(TypeDomaine ADomaine) const override;
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

private:
    // The weeks left by the week choice and the values, for the length of one application.
    TypeDomaine FDomaine;
    TValeursPlaces *FValeursPlaces = nullptr;
};

// The unavailabilities and wishes of the evaluated resource, and the school's free
// half-days. In the substitutions, the priority ranges of the resource stay open.
class TContrainteIndisponibilitesEtVoeuxRessource : public TContrainteCours {
public:
    TContrainteIndisponibilitesEtVoeuxRessource(TBaseViVur &ABase,
                                                const TypeDiagnostics &ADiagnostics,
                                                bool ASaufPrioriteRemplacement,
                                                TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                                TContrainte *AContrainteMere = nullptr);
    ~TContrainteIndisponibilitesEtVoeuxRessource() override;

    bool Applicable(TypeDomaine ADomaine) const override;
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

private:
    // Place → the weeks a priority record of the resource keeps open; nil in the annual set.
    std::unique_ptr<TAssociationCardinalDomaine> FPlacesPrioritaires;
};
