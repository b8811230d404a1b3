/*
 * Resets every field of a link, so that nothing from an earlier use survives.
 */
#include "school/suivi/LienExterne.h"

void TypeLienExterne::Initialiser() {
    NatureDocument = DJ_Fichier;
    LibellePublie.clear();
    AdressePhysique.clear();
    DataLienKiosque.clear();
    NumeroFichierExterne = 0;
}
