#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServiceRencontre.h"

#include <cstdint>
#include <span>

// The meetings API: each operation forwards to the direct meeting service, found for each
// call, with the publisher's API events held as one block (released on every exit). In
// process only (a local proxy).
class TAPIRencontre : public TServiceDizudo, public IServiceRencontre {
    TAV_INTERFACES(TAPIRencontre, TServiceDizudo, IServiceRencontre)
    TAV_CLASSE(TAPIRencontre, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The place that stands for none on a meeting grid.
    static constexpr uint32_t PlaceHorsGrille = 1440;

    void Verrouiller(std::span<const uint32_t> ARencontres) override;
    void Deverrouiller(std::span<const uint32_t> ARencontres) override;
    void ModifierDurees(std::span<const uint32_t> ARencontres, uint32_t ADuree,
                        TCardinalDynArray &ARefusees,
                        const TypeOptionsPoseRencontre &AOptions) override;
    bool Placer(uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
                bool AForcer, const TypeOptionsPoseRencontre &AOptions) override;
    bool FairePlace(uint32_t ANumeroRencontre, uint32_t APlace, uint32_t ADuree,
                    bool AForcerVerrous) override;
    bool Deposer(uint32_t ANumeroRencontre, const TypeOptionsPoseRencontre &AOptions) override;

protected:
    void DefinirProxies() override;
};
