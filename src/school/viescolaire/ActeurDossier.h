#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/OrigineCreationActeurDossier.h"

#include <QString>
#include <cstdint>

// A kind of actor of a pupil file (victim, witness): the pupil, a teacher, another pupil.
struct TypeActeurDossier {
    uint32_t Ident;
    TypeOrigineCreationActeurDossier OrigineCreation;
    QString Nom; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeActeurDossier, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Nom))

// Every actor, predefined or not, may be changed or deleted while no file names it.
class TXiActeurDossier : public TXiClientServeur<TypeActeurDossier> {
    TAV_CLASSE_XI(TXiActeurDossier, TXiClientServeur_)
public:
    TXiActeurDossier();

private:
    TIndexComparaison<TypeActeurDossier> *FIndexNom;
    TIndexComparaison<TypeActeurDossier> *FIndexOrigine;
};
