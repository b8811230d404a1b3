#pragma once

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// The operations a base built from a document needs, after the others in slot order.
#define TAV_METHODES_IServiceSalleDocuments(METHODE)                                               \
    /* A room of the table's default row (one occurrence, the default site) with its name. */      \
    METHODE(void, Creer, (CONST, QString, ANom), (SORTIE, uint32_t, ANumeroCree))                  \
    /* From 1 to 100; the counts of a room in a group or holding rooms stay consistent. */         \
    METHODE(void, ModifierNombreDOccurences, (ENTREE, uint32_t, ANumeroSalle),                     \
            (ENTREE, int32_t, ANombreDOccurences))                                                 \
    /* Site 0 allowed; a group gives its site to every room below it. */                           \
    METHODE(void, ModifierSite, (ENTREE, uint32_t, ANumeroSalle), (ENTREE, uint32_t, ANumeroSite))

// What the room checks ask of the room service above (the rename, and the deletion with no
// blocking data and no course status forced) and what a base built from a document needs;
// each makes its change or raises.
#define TAV_METHODES_IServiceSalle(METHODE)                                                        \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroSalle), (CONST, QString, ANom))           \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroSalle))                                     \
    TAV_METHODES_IServiceSalleDocuments(METHODE)
TAV_INTERFACE_DECRITE(IServiceSalle, IInterface, "{5ECDC674-1418-451A-B5C2-C7D3A73703AD}",
                      TAV_METHODES_IServiceSalle)
