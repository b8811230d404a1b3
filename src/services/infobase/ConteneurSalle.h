#pragma once

// The rooms and room groups of an InfoBase document. In the base both are rows of the room
// table, a group being a room that others belong to; a room of several occurrences travels as
// a room group carrying the occurrences ("nbocc") and an occurrence room ("occ") pointing at
// it, and only the group is written back. The capacity and the code travel between documents
// only.

#include "services/infobase/CorrespondanceAbstraite.h"

// Element "Salle"; the container of the program is TConteneurSalleTav.
class TConteneurSalle : public TConteneur {
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return QStringLiteral("Salle"); }

    // A name is always written, so that no document relies on its default, "Partition <id>"
    // (still read so). An occurrence room whose "gref" names no room group is refused: it
    // stands for that group and could be written as nothing else.
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;
    bool CompareInfo(TConteneur &AAutre) override;

    QString FNom;
    uint32_t FGroupe = 0; // container id of a "GroupeSalle"
    bool FOccurence = false;
    uint32_t FRes = 0;
    uint32_t FResRel = 0;
    int32_t FSite = -1; // the document's site number; -1 the base's default site
    uint32_t FEffectif = 0;
    QString FCode;
};

class TConteneurSalleTav : public TConteneurSalle {
public:
    using TConteneurSalle::TConteneurSalle;

    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    // An occurrence room creates nothing: it answers its group's base number.
    uint32_t EcritureBase(TBaseXi &ABase, uint32_t APere, const QString &APrefixe) override;
    void SupprimerRelationsBase(TBaseXi &ABase) override;
    void SupprimerBase(TBaseXi &ABase) override;
};

// Element "GroupeSalle".
class TConteneurGroupeSalle : public TConteneur {
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return QStringLiteral("GroupeSalle"); }

    // A "gref" chain that comes back to the group is refused with the line of the element
    // that closes it.
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;
    // Equal only with the same occurrences and site.
    bool CompareInfo(TConteneur &AAutre) override;

    QString FNom;
    uint32_t FGroupe = 0; // the group holding this one
    uint32_t FNbOcc = 0;
    uint32_t FRes = 0;
    uint32_t FResRel = 0;
    int32_t FSite = -1;
    uint32_t FEffectif = 1;
    QString FCode;
};

class TConteneurGroupeSalleTav : public TConteneurGroupeSalle {
public:
    using TConteneurGroupeSalle::TConteneurGroupeSalle;

    // Brings every member room into the correspondence; each finds the group through its own
    // "gref", and links itself when written.
    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    uint32_t EcritureBase(TBaseXi &ABase, uint32_t APere, const QString &APrefixe) override;
    void SupprimerRelationsBase(TBaseXi &ABase) override;
    void SupprimerBase(TBaseXi &ABase) override;
};
