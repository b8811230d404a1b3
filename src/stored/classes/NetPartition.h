/*
 * Declares the stored form of a partition, the table class that converts it and the function that
 * creates that table. A single layout serves for both reading and writing.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/classes/Partition.h"

#include <QString>

#include <cstdint>

// "PARTITION": the class required.
struct TypeNetPartition {
    uint32_t Ident;
    QString Nom;
    // An identifier, not the row number held by TypePartition::NumeroClasse; the two must not be
    // copied into each other directly.
    uint32_t IdentClasse;
    TColor CouleurParties;
    // Stored without an accompanying value, unlike the generation of a class part.
    TypeGenreGenerationAutomatiquePartie GenerationAutomatique;
    bool GAEV;
};
// Names the fields in the order of the record; a change to one has to be carried to the other.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPartition, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(IdentClasse), TAV_CHAMP(CouleurParties),
                             TAV_CHAMP(GenerationAutomatique), TAV_CHAMP(GAEV))

class TNetPartition : public TNetViVurType<TypePartition, TypeNetPartition> {
    TAV_CLASSE(TNetPartition, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPartition &ANet,
                            TypePartition &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePartition &AArticle,
                          TypeNetPartition &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurPartition {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
