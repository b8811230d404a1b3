/*
 * Gives an imported group's name, with 0 standing for no group.
 */
#include "queries/ressources/RequetesVisuGroupeGEP.h"

#include "school/etablissement/GroupeGEP.h"

QString TRequetesVisuGroupeGEP::StrNom(uint32_t AGroupe) const {
    if (AGroupe == 0) return QString();
    return FGroupes.GetExistant(AGroupe).Nom;
}
