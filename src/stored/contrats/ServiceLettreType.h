#pragma once

#include "core/services/InterfaceDecrite.h"

#include <QByteArray>

#include <cstdint>

// The letter-template service's operations the stored forms call once an older base is read
// (the letter upgrade): a template's document presence, its document stored again as the
// template's file, its with-header flag, and its document (empty when it cannot be had). The
// services layer's letter-template service implements it. A refusal raises.
#define TAV_METHODES_IServiceLettreType(METHODE)                                                   \
    METHODE(void, ModifierEnregistrementStreamFichier, (ENTREE, uint32_t, ANumeroLettreType),      \
            (CONST, QByteArray, AStreamFichier))                                                   \
    METHODE(void, ModifierFichierPresent, (ENTREE, uint32_t, ANumeroLettreType),                   \
            (ENTREE, bool, AFichierPresent))                                                       \
    METHODE(void, ModifierAvecEntete, (ENTREE, uint32_t, ANumeroLettreType),                       \
            (ENTREE, bool, AAvecEntete))                                                           \
    METHODE(void, GetStreamFichier, (ENTREE, uint32_t, ANumeroLettreType),                         \
            (SORTIE, QByteArray, AStream))
TAV_INTERFACE_DECRITE(IServiceLettreType, IInterface, "{03D0FE5C-6DBD-4565-9432-513B787B8AC8}",
                      TAV_METHODES_IServiceLettreType)
