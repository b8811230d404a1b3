/*
 * Describes a diploma and its table. A caller that knows the ministerial index gets a row number
 * from NumeroParIndMinist, and can pass that number to GetDescription.
 */
#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A diploma that training levels lead to.
struct TypeDiplome {
    uint32_t Ident;
    QString IndMinist; // ministerial index; unique
    QString Description;
    QString ClassMinist;
    QString IndEcole;
    int32_t DureeAnnees;
    int32_t AnneeDebutValidite;
};
// Lists the struct's fields in declaration order; a field added above needs its entry here.
TAV_INFO_TYPE_ENREGISTREMENT(TypeDiplome, TAV_CHAMP(Ident), TAV_CHAMP(IndMinist),
                             TAV_CHAMP(Description), TAV_CHAMP(ClassMinist), TAV_CHAMP(IndEcole),
                             TAV_CHAMP(DureeAnnees), TAV_CHAMP(AnneeDebutValidite))

class TXiDiplome_Base : public TXiClientServeur<TypeDiplome> {
    TAV_CLASSE_XI(TXiDiplome_Base, TXiClientServeur_)
public:
    TXiDiplome_Base();

protected:
    TIndexComparaison<TypeDiplome> *FIndexIndMinist;
    TIndexComparaison<TypeDiplome> *FIndexDescription;
};

class TXiDiplome : public TXiDiplome_Base {
    TAV_CLASSE_XI(TXiDiplome, TXiDiplome_Base)
public:
    uint32_t NumeroParIndMinist(const QString &AIndMinist) const;
    // Empty for a missing row.
    QString GetDescription(uint32_t ADiplome) const;
};
