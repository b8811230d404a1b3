#pragma once

#include "core/services/InterfaceDecrite.h"

// The external-file service as the external-file table's stored form calls it once the table
// is read: the files on disk brought back to the rows read (RollBack) and, once the base is
// settled, the information kept for that forgotten. The services layer's external-file service
// implements it.
#define TAV_METHODES_IServiceFichierExterne(METHODE)                                               \
    METHODE(void, RollBack)                                                                        \
    METHODE(void, SupprimerRollBackInformations)
TAV_INTERFACE_DECRITE(IServiceFichierExterne, IInterface, "{3C7A9E52-14B8-4D6F-A2E0-9B5D81C6F437}",
                      TAV_METHODES_IServiceFichierExterne)
