#pragma once

#include "stored/socle/NetViVur.h"

#include "school/classes/PartieDeClasse.h"

#include <QString>

#include <cstdint>

// "PARTIEDECLASSE": the class required, the partition and the national division optional;
// the value of a generation by subject or by pupil is that row's identifier (required), any
// other value a plain number. A part read is never a ghost.
struct TypeNetPartieDeClasse {
    uint32_t Ident;
    QString Nom;
    uint32_t Effectif;
    bool HorsEnseignement;
    uint32_t IdentClasse;
    uint32_t IdentPartition;
    uint32_t IdentDivisionGEP;
    QString NomDivisionGEP;
    TypeGenreGenerationAutomatiquePartie GenerationAutomatique;
    uint32_t ValeurGeneration;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPartieDeClasse, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Effectif), TAV_CHAMP(HorsEnseignement),
                             TAV_CHAMP(IdentClasse), TAV_CHAMP(IdentPartition),
                             TAV_CHAMP(IdentDivisionGEP), TAV_CHAMP(NomDivisionGEP),
                             TAV_CHAMP(GenerationAutomatique), TAV_CHAMP(ValeurGeneration))

class TNetPartieDeClasse : public TNetViVurType<TypePartieDeClasse, TypeNetPartieDeClasse> {
    TAV_CLASSE(TNetPartieDeClasse, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPartieDeClasse &ANet,
                            TypePartieDeClasse &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePartieDeClasse &AArticle,
                          TypeNetPartieDeClasse &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The reserved part: the part of partition 0 with an empty name, else (unless only checking)
// one made on the empty class; its number (0 when there is none) becomes the table's.
class TGestionnaireArticlesInitiauxPartieDeClasse : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxPartieDeClasse, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesReferences(bool AVerificationSeule) override;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurPartieDeClasse {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
