#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/familles/OrigineCreationEngagement.h"

#include <QString>
#include <cstdint>

// A kind of engagement a pupil may hold in school life.
struct TypeEngagement {
    uint32_t Ident;
    TypeOrigineCreationEngagement OrigineCreation; // each predefined origin once
    QString Code;                                  // shared freely by the user's rows
    QString Libelle;                               // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEngagement, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Code), TAV_CHAMP(Libelle))

class TXiEngagement_Base : public TXiClientServeur<TypeEngagement> {
    TAV_CLASSE_XI(TXiEngagement_Base, TXiClientServeur_)
public:
    TXiEngagement_Base();

    // Every predefined origin once; the user's rows are left out.
    static TypeModeIndexation ModeIndexOrigine(const TypeEngagement &ARecord);

protected:
    TIndexComparaison<TypeEngagement> *FIndexOrigine;
    TIndexComparaison<TypeEngagement> *FIndexLibelle;
};

class TXiEngagement : public TXiEngagement_Base {
    TAV_CLASSE_XI(TXiEngagement, TXiEngagement_Base)
public:
    // A predefined engagement is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // 0 for tOCEAutre.
    uint32_t NumeroDOrigine(TypeOrigineCreationEngagement AOrigine) const;
    uint32_t NumeroDelegueDeClasse() const { return NumeroDOrigine(tOCEDelegueClasse); }
    TypeOrigineCreationEngagement GetOrigine(uint32_t ANumero) const;
    QString GetLibelle(uint32_t ANumero) const;
    // The engagements some row of another table points at.
    TypeEnsembleCardinal EngagementsUtilises() const;
};
