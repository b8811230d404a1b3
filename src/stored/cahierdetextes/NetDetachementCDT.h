/*
 * Declares the single stored layout of a homework book detachment and the class that converts it
 * in both directions. The record holds the subject as an identifier where the article holds a
 * number, which is why the class overrides both conversions.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cahierdetextes/DetachementCDT.h"
#include "school/types/CompagnonsDomaine.h"

#include <cstdint>

// "DETACHEMENTCDT": the subject by identifier (required). Each cycle set is its 8 bytes, bit
// n for cycle n: the domain's own value, stored as it is.
struct TypeNetDetachementCDT {
    uint32_t Ident;
    uint32_t Place;
    uint32_t Duree;
    TypeGenrePeriode Periode;
    // With bit n for cycle n, a domain of cycles 1 and 3 is stored as 2 + 8 = 10.
    TypeDomaine DomaineDetachement;
    uint32_t IdentMatiere;
    TypeDomaine DomaineAppel;
    TypeDomaine DomaineAppelSaisieProprietaire;
};
// Names the record's fields in the order of the struct; keep the two lists in step.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDetachementCDT, TAV_CHAMP(Ident), TAV_CHAMP(Place),
                             TAV_CHAMP(Duree), TAV_CHAMP(Periode), TAV_CHAMP(DomaineDetachement),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(DomaineAppel),
                             TAV_CHAMP(DomaineAppelSaisieProprietaire))

class TNetDetachementCDT : public TNetViVurType<TypeDetachementCDT, TypeNetDetachementCDT> {
    TAV_CLASSE(TNetDetachementCDT, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDetachementCDT &ANet,
                            TypeDetachementCDT &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDetachementCDT &AArticle,
                          TypeNetDetachementCDT &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 24.
struct TInstanciateurDetachementCDT {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
