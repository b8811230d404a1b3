#pragma once

// The classes and partitions of an InfoBase document. A class carries its name, headcount,
// preferred calendar (its position among the document's calendars), time constraints,
// half-board days and subject weights; a partition its name and class. The code and the two
// hour maxima of the generic class travel between documents only.

#include "services/infobase/CorrespondanceAbstraite.h"

#include <QList>

// Element "Classe"; the container of the program is TConteneurClasseTav.
class TConteneurClasse : public TConteneur {
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return QStringLiteral("Classe"); }

    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;
    // Only the name and the calendar are compared.
    bool CompareInfo(TConteneur &AAutre) override;

    QString FNom;
    uint32_t FNumeroCalendrier = 0;
    uint32_t FRes = 0;
    uint32_t FEffectif = 0;
    QString FCode;
    uint32_t FMaxHeuresJour = 0;
    uint32_t FMaxHeuresHebdo = 0;
};

struct TypePoidsMatiere {
    uint32_t Matiere = 0; // container id
    int32_t Poids = 0;
};

class TConteneurClasseTav : public TConteneurClasse {
public:
    using TConteneurClasse::TConteneurClasse;

    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    // Through the class service: a constraint at its default (0, or 8 for the half-day
    // maxima) is not asked for, so the new class keeps the service's own.
    uint32_t EcritureBase(TBaseXi &ABase, uint32_t APere, const QString &APrefixe) override;
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;

    uint32_t FMaxHeuresParJour = 0;
    uint32_t FMaxHeuresMatin = 0;
    uint32_t FMaxHeuresApresMidi = 0;
    uint32_t FMaxMatinsTravailles = 8;
    uint32_t FMaxApresMidisTravailles = 8;
    uint32_t FJoursEcourtesAuPlusTotGarantis = 0;
    uint32_t FNombreHeuresEcourteesAuPlusTot = 0;
    uint32_t FJoursEcourtesAuPlusTardGarantis = 0;
    uint32_t FNombreHeuresEcourteesAuPlusTard = 0;
    bool FTravailEnDemiJournee = false;
    QList<TypePoidsMatiere> FPoids;
    // The class's own half-board days, when they are not the base's.
    bool FSetDemiPension = false;
    QList<int32_t> FJoursConcernesDemiPension; // cycle positions from 0
};

// Element "Partition".
class TConteneurPartition : public TConteneur {
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return QStringLiteral("Partition"); }

    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;
    bool CompareInfo(TConteneur &AAutre) override;

    QString FNom;
    uint32_t FRes = 0;
    uint32_t FNumeroClasse = 0; // container id
};

class TConteneurPartitionTav : public TConteneurPartition {
public:
    using TConteneurPartition::TConteneurPartition;

    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    uint32_t EcritureBase(TBaseXi &ABase, uint32_t APere, const QString &APrefixe) override;
};
