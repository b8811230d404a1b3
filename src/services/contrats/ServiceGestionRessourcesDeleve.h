#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "core/conteneurs/EnsembleDe.h"
#include "core/dates/Times.h"
#include "core/objets/Interface.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// How a change of a pupil's parts may go.
enum TypeOptionChangementRessourceEleve : uint8_t {
    // A pupil may join a part of a class for a part only of the dates.
    OCRE_AccepterAjoutPartielDansLaClasse,
    // The pupil's marks in the part go with him.
    OCRE_ForcerSuppressionNotes,
    // A pupil part may lose its pupil.
    OCRE_ForcerModificationGAPEleve
};
using TypeOptionsChangementRessourceEleve =
    TEnsembleDe<TypeOptionChangementRessourceEleve, OCRE_AccepterAjoutPartielDansLaClasse,
                OCRE_ForcerModificationGAPEleve>;

// The pupil-resource service, by the operations the partition and class-part services call
// of it.
struct IServiceGestionRessourcesDeleve : IInterface {
    TAV_GUID("{C5D28A94-71E3-4B0F-9E6A-2F84B1D7C039}")
    // The parts hold no pupil from ADebut to AFin.
    virtual TPtr<IResultat>
    ViderTableauPartiesEntreLesDates(std::span<const uint32_t> ATableauParties, TDateTime ADebut,
                                     TDateTime AFin, TypeOptionsChangementRessourceEleve AOptions,
                                     TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat> AffecterTableauDEleveALaPartieEntreLesDates(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPartie, TDateTime ADebut,
        TDateTime AFin, TypeOptionsChangementRessourceEleve AOptions,
        TypeOptionOperationTableau AOption) = 0;
    // The pupil leaves the part from ADebut to AFin.
    virtual void
    EnleverLEleveDeLaPartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                         TDateTime ADebut, TDateTime AFin,
                                         TypeOptionsChangementRessourceEleve AOptions) = 0;

protected:
    ~IServiceGestionRessourcesDeleve() = default;
};
