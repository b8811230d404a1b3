/*
 * Declares a professional domain, a number with a label, and its table. The base class creates the
 * label index, and the derived class is the concrete table, with no rules of its own.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A professional domain, which classifies companies.
struct TypeDomaineProfessionnel {
    uint32_t Ident;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDomaineProfessionnel, TAV_CHAMP(Ident), TAV_CHAMP(Libelle))

class TXiDomaineProfessionnel_Base : public TXiClientServeur<TypeDomaineProfessionnel> {
    TAV_CLASSE_XI(TXiDomaineProfessionnel_Base, TXiClientServeur_)
public:
    TXiDomaineProfessionnel_Base();

protected:
    // Two domains cannot carry the same label.
    TIndexComparaison<TypeDomaineProfessionnel> *FIndexLibelle;
};

class TXiDomaineProfessionnel : public TXiDomaineProfessionnel_Base {
    TAV_CLASSE_XI(TXiDomaineProfessionnel, TXiDomaineProfessionnel_Base)
};
