#pragma once

// The classes and partitions of an InfoBase document. A class carries its name, headcount,
// preferred calendar (its position among the document's calendars), time constraints,
// half-board days and subject weights; a partition its name and class. The code and the two
// hour maxima of the generic class travel between documents only.

#include "services/infobase/CorrespondanceAbstraite.h"

#include "school/types/GenreRessource.h"

#include <QList>

#include <initializer_list>
#include <tuple>

class TBaseViVur;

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

// What the classes' and the teachers' elements share. The child ANom of AElement holding
// Cardinals (name, field, default), written only when AEcrire; an absent child reads as the
// defaults.
void ContraintesFils(bool AEcriture, bool AEcrire, const QString &ANom,
                     const TPtr<IElementXml> &AElement,
                     std::initializer_list<std::tuple<QString, uint32_t *, uint32_t>> AValeurs);
// "ContraintesHoraires" (the day, morning and afternoon maxima), written when one is not 0.
void ContraintesHorairesFils(bool AEcriture, const TPtr<IElementXml> &AElement, uint32_t &AParJour,
                             uint32_t &AMatin, uint32_t &AApresMidi);
// "EcourtesAuPlusTot" and "EcourtesAuPlusTard" (days and hours shortened), each written when
// its days are not 0.
void EcourtesFils(bool AEcriture, const TPtr<IElementXml> &AElement, uint32_t &AJoursTot,
                  uint32_t &AHeuresTot, uint32_t &AJoursTard, uint32_t &AHeuresTard);
// "joursdemipension", written only when ASetDemiPension; its presence sets it when read, the
// days bounded by the document's cycle.
void LectureEcritureJoursDemiPension(bool AEcriture, const TPtr<IElementXml> &AElement,
                                     const TInfoBaseXML *AInfoBase, bool &ASetDemiPension,
                                     QList<int32_t> &AJours);
// The cycle positions of the resource's half-board days in the base, ascending.
QList<int32_t> JoursDemiPensionDansBase(TBaseViVur &ABase, uint32_t ANumero,
                                        TypeGenreRessource AGenre);
