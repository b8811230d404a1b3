#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A province of a foreign country, named with an optional code.
struct TypeProvince {
    uint32_t Ident;
    QString Code;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeProvince, TAV_CHAMP(Ident), TAV_CHAMP(Code), TAV_CHAMP(Libelle))

class TXiProvince_Base : public TXiClientServeur<TypeProvince> {
    TAV_CLASSE_XI(TXiProvince_Base, TXiClientServeur_)
public:
    TXiProvince_Base();

protected:
    // Two provinces share a label written differently only under different codes.
    TIndexComparaison<TypeProvince> *FIndexCodeLibelle;
    TIndexComparaison<TypeProvince> *FIndexLibelleSansCasse;
};

class TXiProvince : public TXiProvince_Base {
    TAV_CLASSE_XI(TXiProvince, TXiProvince_Base)
public:
    // The label compared ignoring case and accents; 0 when none.
    uint32_t NumeroDeCodeEtLibelle(const QString &ACode, const QString &ALibelle) const;
    // With AAvecCode and a code, "label (code)".
    QString LibelleProvince(uint32_t AProvince, bool AAvecCode) const;
    QString GetCode(uint32_t AProvince) const;
    // The inverse of LibelleProvince with the code: "label (code)" gives both parts, a text
    // without brackets the label alone; both empty when nothing matches.
    static void DecomposerNomProvince(const QString &ATexte, QString &ACode, QString &ALibelle);
};
