#pragma once

// The class parts of an InfoBase document: a part carries its name, class, partition,
// headcount and its links to other parts, each direction of a link its own entry.

#include "services/infobase/CorrespondanceAbstraite.h"

#include <QList>

struct TypeRelationPartiesAbstraite {
    uint32_t Partie = 0; // container id
    bool Obligatoire = false;
};

// Element "PartieDivision".
class TConteneurPartieDivision : public TConteneur {
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return QStringLiteral("PartieDivision"); }
    // Only the plain parts are read from a base: a reference to another part reads 0.
    static bool EstRessourceCorrecte(TBaseXi &ABase, uint32_t ANumero, uint32_t APere);

    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    // The links wait for every part (EcritureRelationsBase).
    uint32_t EcritureBase(TBaseXi &ABase, uint32_t APere, const QString &APrefixe) override;
    void EcritureRelationsBase(TBaseXi &ABase, const QString &APrefixe) override;
    // A part must name a class of the document: 0 cannot be written into a base, so an absent
    // or unknown "classe" is refused with the element's line.
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;
    // Name, class, partition and headcount; the links are not compared.
    bool CompareInfo(TConteneur &AAutre) override;

    QString FNom;
    uint32_t FEffectif = 0;
    uint32_t FRes = 0;
    uint32_t FNumeroClasse = 0;    // container id
    uint32_t FNumeroPartition = 0; // container id; 0 for none
    QList<TypeRelationPartiesAbstraite> FRelationsParties;
};
