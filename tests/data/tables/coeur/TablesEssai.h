#pragma once

// Small tables in the declaration pattern of the school tables: the record, its field
// descriptions, then the table class.

#include "core/serialisation/InfoType.h"
#include "data/tables/coeur/XiDe.h"

#include <QString>

#include <cstdint>

// Managed (holds a string): copied and cleared with its string.
struct TypeJourDeCycle {
    uint32_t Ident;
    int32_t Indice;
    bool ConcerneParDemiPension;
    uint8_t DemiJourneesLibres;
    bool IgnorePourJoursLibres;
    QString NomAffiche;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeJourDeCycle, TAV_CHAMP(Ident), TAV_CHAMP(Indice),
                             TAV_CHAMP(ConcerneParDemiPension), TAV_CHAMP(DemiJourneesLibres),
                             TAV_CHAMP(IgnorePourJoursLibres), TAV_CHAMP(NomAffiche))

class TXiJourDeCycle : public TXiDe<TypeJourDeCycle> {
public:
    TXiJourDeCycle() : TXiDe(QStringLiteral("TXiJourDeCycle")) {}
};

// Plain data: copied and cleared as a block.
struct TypeDateDeJourCycle {
    uint32_t Ident;
    uint32_t NumeroJourDeCycle;
    double Date;
    bool Exceptionnel;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDateDeJourCycle, TAV_CHAMP(Ident), TAV_CHAMP(NumeroJourDeCycle),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(Exceptionnel))

class TXiDateDeJourCycle : public TXiDe<TypeDateDeJourCycle> {
public:
    TXiDateDeJourCycle() : TXiDe(QStringLiteral("TXiDateDeJourCycle")) {}
};

// A table whose default record is not the cleared record.
struct TypeSanction {
    uint32_t Ident;
    double DateDemande;
    int32_t Sursis;
    QString Motif;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSanction, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateDemande),
                             TAV_CHAMP(Sursis), TAV_CHAMP(Motif))

class TXiSanction : public TXiDe<TypeSanction> {
public:
    static constexpr double KAujourdhui = 45000.0;
    static constexpr int32_t KSansSursis = 2;
    TXiSanction() : TXiDe(QStringLiteral("TXiSanction")) {}

protected:
    void ValeursParDefautDe(TypeSanction &ARecord) const override {
        ViderArticle(&ARecord);
        ARecord.DateDemande = KAujourdhui;
        ARecord.Sursis = KSansSursis;
    }
};
