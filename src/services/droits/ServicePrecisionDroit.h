#pragma once

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceDizudo.h"

#include <cstdint>
#include <span>

// The rights precisions. The table checks that the holder and the object are rows of the
// tables of their kinds.
class TServicePrecisionDroit : public TServiceDizudo, public IServicePrecisionDroit {
    TAV_INTERFACES(TServicePrecisionDroit, TServiceDizudo, IServicePrecisionDroit)
    TAV_CLASSE(TServicePrecisionDroit, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitPour &APour,
               const TypePrecisionDroitSur &ASur, uint32_t &ANumeroCree) override;
    // One precision per holder, the holders' kinds in their order; a transaction only with
    // OOT_AnnulerSiErreur. The failures are not reported to the caller.
    void CreerTableauPour(TypeGenrePrecisionDroit AGenre,
                          const TypeRecPrecisionsDroitPour &ATableauPour,
                          const TypePrecisionDroitSur &ASur,
                          TypeOptionOperationTableau AOption) override;
    // Object by object, each with every holder in order.
    void CreerTableauPourTableauSur(TypeGenrePrecisionDroit AGenre,
                                    const TypeRecPrecisionsDroitPour &ATableauPour,
                                    const TypeRecPrecisionsDroitSur &ATableauSur,
                                    TypeOptionOperationTableau AOption) override;
    // Only the holder changes.
    void ModifierPour(uint32_t ANumeroPrecisionDroit, const TypePrecisionDroitPour &APour) override;
    TPtr<IResultat> ModifierTableauPour(std::span<const uint32_t> ATableauArticles,
                                        const TypePrecisionDroitPour &APour,
                                        TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroPrecisionDroit) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
