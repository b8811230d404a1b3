#pragma once

#include "services/contrats/ServicePlacementCoursDirect.h"
#include "services/cours/ServiceAccesCoursDirect.h"

#include <cstdint>
#include <span>

class TServiceCoursDirect;
struct IServiceSubstitut;

// The placement of courses by hand, over the placement engine (TMoteurPlacementCours).
// Placer and Deposer run in one transaction of their own; PoserFils in the caller's;
// ModifierDomaine in one for the call and one per course. A refused placement leaves every
// table as it was. Published in process only.
class TServicePlacementCoursDirect : public TServiceAccesCoursDirect,
                                     public IServicePlacementCoursDirect {
    TAV_INTERFACES(TServicePlacementCoursDirect, TServiceAccesCoursDirect,
                   IServicePlacementCoursDirect)
    TAV_CLASSE(TServicePlacementCoursDirect, TServiceAccesCoursDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

    TypeObstaclesSuperposition Placer(const TypeDateEffet &ADateEffet, uint32_t ANumeroCours,
                                      uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                      const TypeDomaine &ADomaine,
                                      const TypeDomaine &ADomaineSubstitutsProteges,
                                      const TypeOptionsPlacementCours &AOptionsPlacement,
                                      TCardinalDynArray &ACousinsGenants,
                                      uint32_t &ANumeroFractionne, TypeRefus &ARefus) override;
    TypeObstaclesSuperposition PoserFils(const TypeDateEffet &ADateEffet, uint32_t ANumeroFils,
                                         uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine,
                                         uint32_t ADuree, const TypeDomaine &ADomaine,
                                         const TypeOptionsPlacementCours &AOptions,
                                         TCardinalDynArray &ACousinsGenants,
                                         TypeRefus &ARefus) override;
    TypeRefusMultiple Deposer(const TypeDateEffet &ADateEffet,
                              std::span<const uint32_t> AListeCours, const TypeDomaine &ADomaine,
                              const TypeDomaine &ADomaineSubstitutsProteges,
                              const TypeOptionsDeposeCours &AOptionsDepose) override;
    TypeRefusMultiple ModifierDomaine(const TypeDateEffet &ADateEffet,
                                      std::span<const uint32_t> AListeCours,
                                      const TypeDomaine &ADomainePotentielAjoute,
                                      const TypeDomaine &ADomainePotentielEnleve,
                                      uint32_t ANumeroCalendrier,
                                      TypeModeModifDomaine AMode) override;
    void ActiverViolations(TypeOptionViolation AAction) override;
    void MettreAJourViolations(std::span<const uint32_t> AListeCours,
                               const TypeDomaine &ADomaineModifie, uint32_t AAnciennePlaceVraie,
                               TypeModeAuto AModeAutomatique) override;

protected:
    void DefinirProxies() override;

private:
    friend class TMoteurPlacementCours;
    TServiceCoursDirect &CoursDirect() const;
    // Nil in a base without the substitute service.
    TPtr<IServiceSubstitut> Substituts() const;

    // The weeks the effective date concerns for the course on the day of APlace.
    TypeDomaine DomaineEffetSurJour(const TypeDateEffet &ADateEffet, const TypeCours &ACours,
                                    uint32_t APlace) const;
    bool EstHeterogene(uint32_t APere) const;
    // Bit 0 of a father's one-block print kept only while its children are alike.
    void VerifierImpressionMonoBloc(uint32_t APere);
    TypeCodeRefus VerifierModifDomaineCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                            TypeDomaine AAjoute, TypeDomaine AEnleve,
                                            uint32_t ACalendrier, bool AAllege,
                                            TypeDomaine &APotentiel, TypeDomaine &APlace);
    TypeCodeRefus AppliquerModifDomaineCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                             TypeDomaine AAjoute, TypeDomaine AEnleve,
                                             uint32_t ACalendrier, TypeModeModifDomaine AMode,
                                             TypeDomaine APotentiel, TypeDomaine APlace);
    // A child's resources carried onto its father for the weeks added and taken off for the
    // weeks removed, where no other child holds them; the lowest code of the last change.
    TypeCodeRefus ReporterRessourcesFilsSurPere(const TypeDateEffet &ADateEffet, uint32_t AFils,
                                                uint32_t APere, TypeDomaine AAjoute,
                                                TypeDomaine ARetire);
};
