#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/LibellesHorairesGrille.h"

#include <QString>

#include <cstdint>

// The grids' edits of their time axis, handed to the time-label and sequence services of
// the base, which check and write them. In process only (a local proxy): a window reaches
// those two services through their own interfaces.
class TServiceLibellesHorairesGrille : public TServiceDizudo,
                                       public IServiceLibellesHorairesGrille {
    TAV_INTERFACES(TServiceLibellesHorairesGrille, TServiceDizudo, IServiceLibellesHorairesGrille)
    TAV_CLASSE(TServiceLibellesHorairesGrille, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierHoraire(TypePositionPlage APosition, uint32_t APlaceDansJour,
                         const TDateTime &AHoraire) override;
    void ModifierCodeSequence(uint32_t ASequence, const QString &ACode) override;

protected:
    void DefinirProxies() override;
};
