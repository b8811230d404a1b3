#pragma once

#include "core/services/InterfaceDecrite.h"

#include <QByteArray>

#include <cstdint>

// The external-file service as the external-file table's stored form calls it once the table
// is read: the files on disk brought back to the rows read (RollBack) and, once the base is
// settled, the information kept for that forgotten; and the letter upgrade's refresh of a
// file's record (size, checksum) from a content, true when the record changed. The services
// layer's external-file service implements it. A refusal raises.
#define TAV_METHODES_IServiceFichierExterne(METHODE)                                               \
    METHODE(void, RollBack)                                                                        \
    METHODE(void, SupprimerRollBackInformations)                                                   \
    METHODE(bool, ModifierEnregistrement, (ENTREE, uint32_t, ANumeroFichierExterne),               \
            (CONST, QByteArray, AStream))
TAV_INTERFACE_DECRITE(IServiceFichierExterne, IInterface, "{3C7A9E52-14B8-4D6F-A2E0-9B5D81C6F437}",
                      TAV_METHODES_IServiceFichierExterne)
