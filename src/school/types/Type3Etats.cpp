/*
 * Turns a three-state value into a number or an image name; anything but TE_Oui and TE_Non counts
 * as unknown.
 */
#include "school/types/Type3Etats.h"

int32_t Type3EtatsEnEntier(Type3Etats AValeur) {
    switch (AValeur) {
    case TE_Oui: return 1;
    case TE_Non: return 0;
    default: return -1;
    }
}

QString NomImageType3Etats(Type3Etats AValeur) {
    switch (AValeur) {
    case TE_Oui: return QStringLiteral("CocheVerte");
    case TE_Non: return QStringLiteral("CocheCroixRouge");
    default: return QStringLiteral("ImageVide16x16");
    }
}
