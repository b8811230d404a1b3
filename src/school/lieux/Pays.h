#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A country, with the nationality of its people.
struct TypePays {
    uint32_t Ident;
    QString Code;
    QString Nom;         // unique
    QString Nationalite; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePays, TAV_CHAMP(Ident), TAV_CHAMP(Code), TAV_CHAMP(Nom),
                             TAV_CHAMP(Nationalite))

class TXiPays_Base : public TXiClientServeur<TypePays> {
    TAV_CLASSE_XI(TXiPays_Base, TXiClientServeur_)
public:
    TXiPays_Base();

protected:
    TIndexComparaison<TypePays> *FIndexNom;
    TIndexComparaison<TypePays> *FIndexCode;
    TIndexComparaison<TypePays> *FIndexNationalite;
    TIndexComparaison<TypePays> *FIndexNomSansCasse;
    TIndexComparaison<TypePays> *FIndexNationaliteSansCasse;
};

class TXiPays : public TXiPays_Base {
    TAV_CLASSE_XI(TXiPays, TXiPays_Base)
public:
    uint32_t NumeroDeNom(const QString &ANom) const;
    uint32_t NumeroDeNationalite(const QString &ANationalite) const;
    // The first country of that code; 0 when none.
    uint32_t NumeroDeCode(const QString &ACode) const;
    // With ASansCasseNiAccents, the first country whose name matches ignoring case and accents.
    uint32_t RechercherPays(const QString &ANom, bool ASansCasseNiAccents) const;
    QString GetCode(uint32_t APays) const;
    QString GetNom(uint32_t APays) const;
};
