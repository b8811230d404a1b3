#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A subject of internships.
struct TypeSujetDeStage {
    uint32_t Ident;
    QString Libelle; // unique as typed: labels differing by case are two subjects
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSujetDeStage, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TXiSujetDeStage_Base : public TXiClientServeur<TypeSujetDeStage> {
    TAV_CLASSE_XI(TXiSujetDeStage_Base, TXiClientServeur_)
public:
    TXiSujetDeStage_Base();

protected:
    TIndexComparaison<TypeSujetDeStage> *FIndexLibelle; // unique, with case
    TIndexComparaison<TypeSujetDeStage> *FIndexLibelleSansCasse;
};

class TXiSujetDeStage : public TXiSujetDeStage_Base {
    TAV_CLASSE_XI(TXiSujetDeStage, TXiSujetDeStage_Base)
public:
    using TXiSujetDeStage_Base::TXiSujetDeStage_Base;

    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
};
