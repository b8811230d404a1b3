#pragma once

#include "data/net/NetXiTransType.h"

#include "school/tables/O365.h"

#include <QString>

#include <cstdint>

// "O365": the online-office accounts of the school's people. The synchronisation mark is not
// stored: an account read keeps the table's default for it.
struct TypeNetO365 {
    uint32_t Ident;
    QString Email;
    TypeMotDePasseChiffre MotDePasse; // kept enciphered as it is held
    QString ImmutableID;
    TypeEtatO365 Etat;
    QString Details;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetO365, TAV_CHAMP(Ident), TAV_CHAMP(Email), TAV_CHAMP(MotDePasse),
                             TAV_CHAMP(ImmutableID), TAV_CHAMP(Etat), TAV_CHAMP(Details))

// The conversions of the account table, field by field, whichever base stores it.
struct TGestionNetTableO365 {
    static void DeserialiserArticle(const TypeNetO365 &ANet, TypeO365 &AArticle);
    static void SerialiserArticle(const TypeO365 &AArticle, TypeNetO365 &ANet);
};

// The stored form the programs of the line share: it needs no school base.
class TNetO365CP : public TNetXiTransType<TypeO365, TypeNetO365> {
    TAV_CLASSE(TNetO365CP, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetO365 &ANet, TypeO365 &AArticle,
                            uint8_t) override {
        TGestionNetTableO365::DeserialiserArticle(ANet, AArticle);
    }
    void ConvertirVersNet(TPtr<IErreur> &, const TypeO365 &AArticle, TypeNetO365 &ANet, uint8_t,
                          uint32_t) override {
        TGestionNetTableO365::SerialiserArticle(AArticle, ANet);
    }
};

class TNetO365 : public TNetO365CP {
    TAV_CLASSE(TNetO365, TNetO365CP)
public:
    using TNetO365CP::TNetO365CP;
};

// Stored from 27 whatever the product.
struct TInstanciateurO365 {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
