#pragma once

// The subjects and disciplines of an InfoBase document. Classes, teachers and courses
// reference both types. The maxima and the incompatible subjects of a subject travel between
// documents only: no base reads or writes them.

#include "services/infobase/CorrespondanceAbstraite.h"

#include "core/graphisme/Couleurs.h"

// Element "Matiere"; the container of the program is TConteneurMatiereTav.
class TConteneurMatiere : public TConteneur {
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return QStringLiteral("Matiere"); }

    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;
    // Only the label and the code are compared.
    bool CompareInfo(TConteneur &AAutre) override;

    QString FNom; // the code
    QString FLibelle;
    uint32_t FRes = 0;
    uint32_t FMaxHeures = 0;
    uint32_t FMaxHeuresJour = 0;
    uint32_t FNumeroDiscipline = 0;
    // Container ids; 0 stands for an id the document did not have.
    TypeEnsembleCardinal FMatiereIncomp;
    TColor FCouleurMatiere = 0;
};

class TConteneurMatiereTav : public TConteneurMatiere {
public:
    using TConteneurMatiere::TConteneurMatiere;

    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    // Through the subject service; the colour of the creation is replaced at once by the
    // subject's own.
    uint32_t EcritureBase(TBaseXi &ABase, uint32_t APere, const QString &APrefixe) override;
};

// Element "Discipline".
class TConteneurDiscipline : public TConteneur {
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return QStringLiteral("Discipline"); }

    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    uint32_t EcritureBase(TBaseXi &ABase, uint32_t APere, const QString &APrefixe) override;
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;
    bool CompareInfo(TConteneur &AAutre) override;

    QString FNom;
    QString FLibelle;
    uint32_t FRes = 0;
};

// The bound of the id ranges a document's sets of AType may name: every id it has, and at
// least 65,535. Ids it lacks become 0, so the document's own ids cannot bound them, and the
// bound keeps "1..4294967295" from building billions of members.
uint32_t BorneIdsDuType(TCorrespondance &ACorrespondance, const QString &AType);
