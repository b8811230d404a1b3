#pragma once

#include "services/contrats/TypesDonneesSuppression.h"

#include "calc/contrats/OptionOperationTableau.h"
#include "calc/contrats/RefusSuppressionRessources.h"

#include "school/classes/PartieDeClasse.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The name or the number of pupils of a pupil part.
TAV_EXCEPTION_SERIALISABLE(EErreurModificationGAPEleve, EExceptionSerialisable)

// The class parts: made with their links to the parts of the other partitions, changed under
// a few rules, deleted with every row that names them (their partition too when it was its
// last part); its deletion refusals are EErreurSuppressionPartiesAvecNotes and
// EErreurSuppressionPartiesSystem. The partition service and the per-pupil parts call it below its
// folder.
#define TAV_METHODES_IServicePartieDeClasse(METHODE)                                               \
    METHODE(void, CreerSurModele, (VAR, TypePartieDeClasse, APartieDeClasse),                      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (CONST, QString, ANom), (ENTREE, uint32_t, ANumeroClasse),                \
            (ENTREE, uint32_t, ANumeroPartition), (ENTREE, bool, AOptionsCreerRelations),          \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, CreerParGenerationAuto, (CONST, QString, ANom),                                  \
            (ENTREE, uint32_t, ANumeroClasse), (ENTREE, uint32_t, ANumeroPartition),               \
            (ENTREE, TypeGenreGenerationAutomatiquePartie, AGenreGenerationAutomatique),           \
            (ENTREE, uint32_t, AValeurGeneration), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroPartieDeClasse), (CONST, QString, ANom))  \
    METHODE(void, ModifierEffectif, (ENTREE, uint32_t, ANumeroPartieDeClasse),                     \
            (ENTREE, uint32_t, AEffectif))                                                         \
    METHODE(TPtr<IResultat>, ModifierEffectifTableau, (OUVERT, uint32_t, ATableauPartiesDeClasse), \
            (ENTREE, uint32_t, AEffectif), (ENTREE, TypeOptionOperationTableau, AOption))          \
    METHODE(void, ModifierHorsEnseignement, (ENTREE, uint32_t, ANumeroPartieDeClasse),             \
            (ENTREE, bool, AHorsEnseignement))                                                     \
    METHODE(void, ModifierGenerationAutomatique, (ENTREE, uint32_t, ANumeroPartieDeClasse),        \
            (ENTREE, TypeGenreGenerationAutomatiquePartie, AGenerationAutomatique),                \
            (ENTREE, uint32_t, AValeurGeneration))                                                 \
    METHODE(void, ModifierGenerationAutomatiqueMatiere, (ENTREE, uint32_t, ANumeroPartieDeClasse), \
            (ENTREE, uint32_t, ANumeroMatiere))                                                    \
    METHODE(void, ModifierDivisionGEP, (ENTREE, uint32_t, ANumeroPartieDeClasse),                  \
            (ENTREE, uint32_t, ANumeroDivisionGEP), (ENTREE, bool, AUpdateNomDivisionGEP))         \
    METHODE(void, ModifierNomDivisionGEP, (ENTREE, uint32_t, ANumeroPartieDeClasse),               \
            (CONST, QString, ANomDivisionGEP))                                                     \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroPartieDeClasse),                            \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes),                       \
            (ENTREE, TypeEnsembleStatut, AForcerSuppressionCoursDeStatut))                         \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauPartiesDeClasse),        \
            (ENTREE, TypesDonneesSuppressionRessources, ADonneesBloquantes),                       \
            (ENTREE, TypeEnsembleStatut, AForcerSuppressionCoursDeStatut),                         \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServicePartieDeClasse, IInterface, "{9A41C2E7-5B3D-4F86-A0E1-7C2D94B8F315}",
                      TAV_METHODES_IServicePartieDeClasse)
