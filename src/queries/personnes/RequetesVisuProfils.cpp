/*
 * Gives profile labels one at a time or as a list.
 */
#include "queries/personnes/RequetesVisuProfils.h"

QString TRequetesVisuProfils::StrLibelle(uint32_t AProfil) const {
    const TypeAutorisationProfesseur *p = FProfils.Get(AProfil);
    return p ? p->Libelle : QString();
}

void TRequetesVisuProfils::RemplirListe(TListeChainesObjets &AListe) const {
    // The number stored beside each label identifies the profile when labels repeat.
    for (uint32_t n : FProfils.IndexLibelle().Numeros())
        AListe.AddObject(StrLibelle(n), intptr_t(n));
}
