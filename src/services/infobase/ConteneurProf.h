#pragma once

// The teachers of an InfoBase document: one "Professeur" element carries the teacher's name,
// first name and first discipline (the primary container) and his working-time limits and
// half-board days (the secondary one). The code and the two hour maxima of the primary travel
// between documents only.

#include "services/infobase/CorrespondanceAbstraite.h"

#include <QList>

// Element "Professeur"; the container of the program is TConteneurProfTav.
class TConteneurProf : public TConteneur {
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return QStringLiteral("Professeur"); }

    // "ROT13", whatever its value, writes the names rotated.
    void SetParametre(const QString &ANom, const QString &AValeur) override;
    // The rotation applies to the texts written, never to the container's names: writing a
    // correspondence twice gives the same document, and a base read through it keeps its
    // names.
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;
    // Name and first name; the discipline is not compared.
    bool CompareInfo(TConteneur &AAutre) override;

    QString FNom;
    QString FPrenom;
    uint32_t FRes = 0;
    uint32_t FNumeroDiscipline = 0; // container id
    QString FCode;
    uint32_t FMaxHeuresJour = 0;
    uint32_t FMaxHeuresHebdo = 0;
    bool FRot13 = false;
};

class TConteneurProfTav : public TConteneurProf {
public:
    using TConteneurProf::TConteneurProf;

    // Only the teacher's first discipline travels.
    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    // Through the teacher service; the discipline, written first when needed, becomes his
    // only one.
    uint32_t EcritureBase(TBaseXi &ABase, uint32_t APere, const QString &APrefixe) override;
    void SupprimerBase(TBaseXi &ABase) override;
};

// The teacher's limits on the "Professeur" element: a limit at its neutral value (0, or 8
// for the half-day maxima) is neither written in the document nor asked of the service.
class TConteneurInfoProf : public TConteneur {
public:
    using TConteneur::TConteneur;

    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    uint32_t EcritureBase(TBaseXi &ABase, uint32_t AProfesseur, const QString &APrefixe) override;
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;
    // The limits one by one, the shortened days only when the own count is not 0; half-day
    // work and half-board days are not compared.
    bool CompareInfo(TConteneur &AAutre) override;

    uint32_t FMaxHeuresParJour = 0;
    uint32_t FMaxHeuresMatin = 0;
    uint32_t FMaxHeuresApresMidi = 0;
    uint32_t FMaxMatinsTravailles = 8;
    uint32_t FMaxApresMidisTravailles = 8;
    uint32_t FJoursLibresGarantis = 0;
    uint32_t FDemiJoursLibresGarantis = 0;
    uint32_t FJoursEcourtesAuPlusTotGarantis = 0;
    uint32_t FNombreHeuresEcourteesAuPlusTot = 0;
    uint32_t FJoursEcourtesAuPlusTardGarantis = 0;
    uint32_t FNombreHeuresEcourteesAuPlusTard = 0;
    bool FTravailEnDemiJournee = false;
    // The teacher's own half-board days, when they are not the base's.
    bool FSetDemiPension = false;
    QList<int32_t> FJoursConcernesDemiPension; // cycle positions from 0
};
