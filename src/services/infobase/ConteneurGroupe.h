#pragma once

// The groups of an InfoBase document: a group carries its name and its components by genre.
// Its headcount, level and distribution flag travel between bases only.

#include "services/infobase/CorrespondanceAbstraite.h"

#include "school/types/CollectionsGenreRessource.h"

// Element "Groupe", one child element per component named after its genre, with "ref".
class TConteneurGroupe : public TConteneur {
public:
    using TConteneur::TConteneur;
    static QString NomNoeudXML() { return QStringLiteral("Groupe"); }

    // Components of a genre the correspondence does not carry are dropped.
    void LectureBase(TBaseXi &ABase, uint32_t ANumero) override;
    uint32_t EcritureBase(TBaseXi &ABase, uint32_t APere, const QString &APrefixe) override;
    uint32_t LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) override;
    // Another name or headcount makes the groups different, without a line; each component of
    // the other that this group lacks is a "Ressource Manquante" line.
    bool CompareInfo(TConteneur &AAutre) override;

    QString FNom;
    bool FGenere = false;
    uint32_t FEffectif = 0;
    uint32_t FNiveau = 0; // a base number, not translated
    uint32_t FRes = 0;
    TypeEnsembleGenreRessourceEtNumero FListeRess; // (genre, container id)
};
