#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/cours/OrigineCreationThematiqueEPI.h"

#include <QString>
#include <cstdint>

// A theme of the interdisciplinary practical teachings.
struct TypeThematiqueEPI {
    uint32_t Ident;
    TypeOrigineCreationThematiqueEPI OrigineCreation;
    QString Code;
    QString Libelle; // unique, case and accents ignored
    QString LibelleLong;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeThematiqueEPI, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Code), TAV_CHAMP(Libelle), TAV_CHAMP(LibelleLong))

class TXiThematiqueEPI_Base : public TXiClientServeur<TypeThematiqueEPI> {
    TAV_CLASSE_XI(TXiThematiqueEPI_Base, TXiClientServeur_)
public:
    TXiThematiqueEPI_Base();

protected:
    // The national themes, one per origin.
    TIndexComparaison<TypeThematiqueEPI> *FIndexOrigine;
    TIndexComparaison<TypeThematiqueEPI> *FIndexLibelleSansCasse;
};

class TXiThematiqueEPI : public TXiThematiqueEPI_Base {
    TAV_CLASSE_XI(TXiThematiqueEPI, TXiThematiqueEPI_Base)
public:
    void ValeursParDefautDe(TypeThematiqueEPI &ARecord) const override;
    // Only the user's themes; a missing number counts as one.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    TypeOrigineCreationThematiqueEPI OrigineCreation(uint32_t ANumero) const;
    QString GetLibelle(uint32_t ANumero) const;
};
