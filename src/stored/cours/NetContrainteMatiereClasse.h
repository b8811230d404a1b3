/*
 * Declares the stored row of a subject constraint and the table class that converts it. Unlike a
 * pure relation, it writes out both conversions itself, since the row mixes three references with
 * plain values.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cours/ContrainteMatiereClasse.h"

#include <cstdint>

// "CONTRAINTEMATIERECLASSE": the class optional (0: every class), both subjects required.
struct TypeNetContrainteMatiereClasse {
    uint32_t Ident;
    // The three references are stored as identifiers and become table numbers in the article, so
    // they must not be copied directly.
    uint32_t IdentClasse;
    uint32_t IdentMatiere1;
    uint32_t IdentMatiere2;
    // From here on the values have the same type and meaning on both sides and are copied
    // unchanged.
    TypeIncompatibiliteMatiereClasse Incompatibilite;
    uint32_t MaxHeures;
    TypeGenreSuccessionImposee GenreSuccessionImposee;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetContrainteMatiereClasse, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentClasse), TAV_CHAMP(IdentMatiere1),
                             TAV_CHAMP(IdentMatiere2), TAV_CHAMP(Incompatibilite),
                             TAV_CHAMP(MaxHeures), TAV_CHAMP(GenreSuccessionImposee))

class TNetContrainteMatiereClasse
    : public TNetViVurType<TypeContrainteMatiereClasse, TypeNetContrainteMatiereClasse> {
    TAV_CLASSE(TNetContrainteMatiereClasse, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // Both overrides must treat the same fields, as each undoes the other.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetContrainteMatiereClasse &ANet,
                            TypeContrainteMatiereClasse &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeContrainteMatiereClasse &AArticle,
                          TypeNetContrainteMatiereClasse &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others.
struct TInstanciateurContrainteMatiereClasse {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
