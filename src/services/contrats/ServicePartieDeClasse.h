#pragma once

#include "services/contrats/TypesDonneesSuppression.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/types/GenreGenerationAutomatiquePartie.h"

#include "core/objets/Interface.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The class-part service, by the operations the partition service calls of it.
struct IServicePartieDeClasse : IInterface {
    TAV_GUID("{9A41C2E7-5B3D-4F86-A0E1-7C2D94B8F315}")
    // A part of the partition generated as AGeneration with the value AValeur (1 and 2 for
    // the two halves of a split).
    virtual void CreerParGenerationAuto(const QString &ANom, uint32_t ANumeroClasse,
                                        uint32_t ANumeroPartition,
                                        TypeGenreGenerationAutomatiquePartie AGeneration,
                                        uint32_t AValeur, uint32_t &ANumeroCree) = 0;
    virtual TPtr<IResultat>
    SupprimerTableau(std::span<const uint32_t> ATableauParties,
                     const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                     const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut,
                     TypeOptionOperationTableau AOption) = 0;

protected:
    ~IServicePartieDeClasse() = default;
};
