#pragma once

#include "calc/contraintes/ContrainteCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "school/parametres/ParametresGrille.h"

#include <array>
#include <cstdint>

class TMasqueCours;

// Fills the default half-day limits of every evaluated day and week: the morning may run to
// the end of the lunch window, the afternoon start at its beginning.
class TContrainteInitialisationInfosDJ : public TContrainteCours {
public:
    TContrainteInitialisationInfosDJ(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics);
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// Fills, for every evaluated day and week, the lunch services not full and preferred for the
// course, from the fill of the services by the other courses.
class TContrainteInitialisationInfosDP : public TContrainteCours {
public:
    TContrainteInitialisationInfosDP(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics);
    // Also the grid's half-board switch.
    bool Applicable(TypeDomaine ADomaine) const override;
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

    // [service][week - 1][day]: the half-board pupils already placed.
    using TypeRemplissageDP = std::array<std::array<std::array<int32_t, 21>, 62>, 4>;
    const TypeRemplissageDP &RemplissageDP() const { return FRemplissageDP; }

private:
    TypeRemplissageDP FRemplissageDP{};
};

// The half-board layout of the grid.
TypeDemiPension DemiPensionDeGrille(TBaseViVur &ABase);
// The morning ends before the first usable service of AServices, the afternoon begins after
// the last one; a service the course [APlace, APlace + ADuree) overlaps is not usable.
TypeLimitesDJ LimitesDemiJourneesServices(const TypeDemiPension &ADemiPension, uint32_t AServices,
                                          uint32_t APlace, uint32_t ADuree);
// The lowest start and the highest end of the active services.
void BornesServicesDemiPension(TBaseViVur &ABase, uint32_t &ABas, uint32_t &AHaut);
// The places of the block [ADecalage + ADebutBloc, ADecalage + AFinBloc] of one day in the
// morning, the afternoon and the lunch gap; a hole of AMasque splits the block unless
// ASansDecoupe.
void CalculerDJEmpietees(TypeDJEmpietees &AResultat, const TypeDemiPension &ADemiPension,
                         uint32_t ADecalage, uint32_t ADebutBloc, uint32_t AFinBloc,
                         const std::vector<bool> &AMasque, const TypeLimitesDJ &ALimites,
                         bool ASansDecoupe);
TypeDJEmpietees operator+(const TypeDJEmpietees &A, const TypeDJEmpietees &B);
