#pragma once

#include "school/etablissement/RangEtablissement.h"
#include "school/etablissement/UtilisationEtablissement.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// What the establishment-base checks ask of the establishment-base service above: the change
// of a row's rank and of its establishment, each making its change or raising.
#define TAV_METHODES_IServiceEtablissementBaseVerifie(METHODE)                                     \
    METHODE(void, ModifierRang, (ENTREE, uint32_t, ANumeroEtablissementBase),                      \
            (ENTREE, TypeRangEtablissement, ARang))                                                \
    METHODE(void, ModifierEtablissement, (ENTREE, uint32_t, ANumeroEtablissementBase),             \
            (ENTREE, uint32_t, ANumeroEtablissement))
TAV_INTERFACE_DECRITE(IServiceEtablissementBaseVerifie, IInterface,
                      "{5D0B9E63-2A47-4C18-B6F5-81E3C7A94D20}",
                      TAV_METHODES_IServiceEtablissementBaseVerifie)

// The creation of an establishment's identity card, as the lost establishment of an
// establishment base asks it of the establishment service above; raises when refused.
#define TAV_METHODES_IServiceEtablissementVerifie(METHODE)                                         \
    METHODE(void, Creer, (CONST, QString, ANom), (CONST, QString, ANumeroNational),                \
            (ENTREE, TypeUtilisationsEtablissement, AUtilisations),                                \
            (SORTIE, uint32_t, ANumeroCree))
TAV_INTERFACE_DECRITE(IServiceEtablissementVerifie, IInterface,
                      "{185D26F8-050E-4F66-A854-598DCBB03849}",
                      TAV_METHODES_IServiceEtablissementVerifie)

// The deletion of one export setting, as the export duplicates' check asks it of the export
// service above; raises when refused.
#define TAV_METHODES_IServiceExportationParEtablissementVerifie(METHODE)                           \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroExportation))
TAV_INTERFACE_DECRITE(IServiceExportationParEtablissementVerifie, IInterface,
                      "{350E8283-67C0-4D72-BBB5-45DF7DB9CF1F}",
                      TAV_METHODES_IServiceExportationParEtablissementVerifie)
