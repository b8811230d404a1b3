#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/types/CompagnonsDomaine.h"

#include <QString>
#include <cstdint>

// A named set of weeks, picked as a shortcut wherever weeks are chosen. Two preselections
// may hold the same weeks; their names differ.
struct TypePreselectionSemaine {
    uint32_t Ident;
    QString Libelle; // unique
    TypeDomaine Domaine;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePreselectionSemaine, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Domaine))

class TXiPreselectionSemaine_Base : public TXiClientServeur<TypePreselectionSemaine> {
    TAV_CLASSE_XI(TXiPreselectionSemaine_Base, TXiClientServeur_)
public:
    TXiPreselectionSemaine_Base();

protected:
    TIndexComparaison<TypePreselectionSemaine> *FIndexLibelle; // unique
};

class TXiPreselectionSemaine : public TXiPreselectionSemaine_Base {
    TAV_CLASSE_XI(TXiPreselectionSemaine, TXiPreselectionSemaine_Base)
public:
    using TXiPreselectionSemaine_Base::TXiPreselectionSemaine_Base;
};
