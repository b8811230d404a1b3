#pragma once

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// What the stream table's converters of older bases ask of the services layer once the whole
// base is read. Each refusal raises.

// The stream service's deletion, which first detaches the classes, pupils, report-book
// teachings and Italian meta-subjects of the stream: an Italian base drops the predefined
// streams of the French statistics.
#define TAV_METHODES_IServiceFiliere(METHODE)                                                      \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroFiliere))
TAV_INTERFACE_DECRITE(IServiceFiliere, IInterface, "{6E0B2C74-93A1-4F5D-B8E6-2D47C1A905F3}",
                      TAV_METHODES_IServiceFiliere)

// The Italian national register's import: the establishment kinds, mentions and levels rebuilt
// from the program's reference file.
#define TAV_METHODES_IServiceImportSIDI(METHODE) METHODE(void, SynchroniserBaseDepuisXml)
TAV_INTERFACE_DECRITE(IServiceImportSIDI, IInterface, "{B3F87D12-5C60-4A9E-A1D4-7E29F06B83C5}",
                      TAV_METHODES_IServiceImportSIDI)

// The school report book brought in line with its official description (streams, teachings,
// items); the change of school year calls it too.
#define TAV_METHODES_IServiceLivretScolaire(METHODE) METHODE(void, SynchroniserBaseDepuisXml)
TAV_INTERFACE_DECRITE(IServiceLivretScolaire, IInterface, "{0D5A9E63-F2B8-4C17-96E4-A8C31B7D52F0}",
                      TAV_METHODES_IServiceLivretScolaire)
