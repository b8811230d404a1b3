#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/etablissement/Bulletin.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>

// The services the parameter services call that are built later, by the operations they
// need: each implementation completes its interface here.

// The teaching services: the configuration's default settings applied to every service not
// customised.
#define TAV_METHODES_IServiceService(METHODE)                                                      \
    METHODE(void, ModifierParametrageParDefautDesNonPersonnalises)
TAV_INTERFACE_DECRITE(IServiceService, IInterface, "{5C0E2B7A-9D41-4F36-8A2B-1E7F3C9D6A05}",
                      TAV_METHODES_IServiceService)

// The report-card templates.
#define TAV_METHODES_IServiceBulletin(METHODE)                                                     \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroBulletin), (CONST, TypeBulletin, ABulletin))
TAV_INTERFACE_DECRITE(IServiceBulletin, IInterface, "{A17D4E93-2B6C-4C58-9F0E-6D3B8A1C27F4}",
                      TAV_METHODES_IServiceBulletin)

// The report-book correspondences.
#define TAV_METHODES_IServiceCorrespondanceLivretScolaire(METHODE)                                 \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauCorrespondances),        \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceCorrespondanceLivretScolaire, IInterface,
                      "{E4B2917C-3F5A-4D0B-8C63-72A9D1E5F0B8}",
                      TAV_METHODES_IServiceCorrespondanceLivretScolaire)
