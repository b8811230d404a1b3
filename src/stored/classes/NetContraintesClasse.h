/*
 * Declares the stored form of a class's constraints, the pair of converters between it and
 * TypeContraintesClasse, and the factory that creates the table for a given base. The converters
 * are overrides reached through TNetViVurType, and a single layout serves both reading and
 * writing.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/classes/ContraintesClasse.h"

#include <cstdint>

// "CONTRAINTESCLASSE": no reference, every field copied.
struct TypeNetContraintesClasse {
    // Copied unchanged both ways, so a record has the same identifier in memory and in storage.
    uint32_t Ident;
    bool TravailEnDemiJournee;
    uint32_t MaxHeuresParJour;
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    uint32_t MaxMatinsTravailles;
    uint32_t MaxApresMidisTravailles;
    uint32_t JoursEcourtesAuPlusTotGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTot;
    uint32_t JoursEcourtesAuPlusTardGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTard;
};
// Names the members in declaration order; a member added to the struct needs an entry here and a
// line in the copying template.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetContraintesClasse, TAV_CHAMP(Ident),
                             TAV_CHAMP(TravailEnDemiJournee), TAV_CHAMP(MaxHeuresParJour),
                             TAV_CHAMP(MaxHeuresMatin), TAV_CHAMP(MaxHeuresApresMidi),
                             TAV_CHAMP(MaxMatinsTravailles), TAV_CHAMP(MaxApresMidisTravailles),
                             TAV_CHAMP(JoursEcourtesAuPlusTotGarantis),
                             TAV_CHAMP(NombreHeuresEcourteesAuPlusTot),
                             TAV_CHAMP(JoursEcourtesAuPlusTardGarantis),
                             TAV_CHAMP(NombreHeuresEcourteesAuPlusTard))

class TNetContraintesClasse
    : public TNetViVurType<TypeContraintesClasse, TypeNetContraintesClasse> {
    TAV_CLASSE(TNetContraintesClasse, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // The definition uses neither the error list nor the flag: the result depends on ANet alone.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetContraintesClasse &ANet,
                            TypeContraintesClasse &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeContraintesClasse &AArticle,
                          TypeNetContraintesClasse &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo base, 16 in a Tav base, 12 in a Dorvane base, always otherwise.
struct TInstanciateurContraintesClasse {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
