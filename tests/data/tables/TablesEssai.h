#pragma once

// Small tables in the declaration pattern of the school tables: the record, its field
// descriptions, then the table class.

#include "core/serialisation/InfoType.h"
#include "data/tables/Referencement.h"
#include "data/tables/XiClientServeur.h"
#include "data/tables/XiDe.h"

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
TAV_INFO_TYPE_ENREGISTREMENT(TypeSanction, TAV_CHAMP(Ident), TAV_CHAMP_DATE(DateDemande), TAV_CHAMP(Sursis),
                             TAV_CHAMP(Motif))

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

// Two client-server tables, one referring to the other: subjects (a unique code, a parent
// subject in the same table) and lessons of a subject (an order on (subject, slot) that the
// reference reuses, and a unique slot).
struct TypeMatiereEssai {
    uint32_t Ident;
    QString Code;
    uint32_t NumeroMatierePere;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMatiereEssai, TAV_CHAMP(Ident), TAV_CHAMP(Code), TAV_CHAMP(NumeroMatierePere))

class TXiMatiereEssai : public TXiClientServeur<TypeMatiereEssai> {
    TAV_CLASSE_XI(TXiMatiereEssai, TXiClientServeur_)

public:
    TXiMatiereEssai() : TXiClientServeur(QStringLiteral("TXiMatiereEssai")), FIndexCode(CreerIndex(true, {QStringLiteral("Code^")})) {}
    TIndexComparaison<TypeMatiereEssai> *IndexCode() const { return FIndexCode; }

    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        DeclarerReferencement({QStringLiteral("NumeroMatierePere")}, this, true);
    }

private:
    TIndexComparaison<TypeMatiereEssai> *FIndexCode;
};

struct TypeCoursEssai {
    uint32_t Ident;
    uint32_t NumeroMatiere;
    int32_t Place;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCoursEssai, TAV_CHAMP(Ident), TAV_CHAMP(NumeroMatiere), TAV_CHAMP(Place))

class TXiCoursEssai : public TXiClientServeur<TypeCoursEssai> {
    TAV_CLASSE_XI(TXiCoursEssai, TXiClientServeur_)

public:
    explicit TXiCoursEssai(TXiMatiereEssai &AMatieres, TypeModeIndexation AModeIdent = TypeModeIndexation::modeUnique)
        : TXiClientServeur(QStringLiteral("TXiCoursEssai"), AModeIdent), FMatieres(AMatieres),
          FIndexMatierePlace(CreerIndex(false, {QStringLiteral("NumeroMatiere"), QStringLiteral("Place")})),
          FIndexPlace(CreerIndex(true, {QStringLiteral("Place")})) {
        Referencements().ProposerIndex(*FIndexMatierePlace);
    }
    TIndexComparaison<TypeCoursEssai> *IndexMatierePlace() const { return FIndexMatierePlace; }
    TIndexComparaison<TypeCoursEssai> *IndexPlace() const { return FIndexPlace; }

    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        DeclarerReferencement({QStringLiteral("NumeroMatiere")}, &FMatieres, false);
    }

private:
    TXiMatiereEssai &FMatieres;
    TIndexComparaison<TypeCoursEssai> *FIndexMatierePlace;
    TIndexComparaison<TypeCoursEssai> *FIndexPlace;
};
