/*
 * Declares the stored assignment mode, its two-way conversion and the manager of its predefined
 * entries. The origin is stored with the label, so a predefined mode can still be told from the
 * others after a reload.
 */
#pragma once

#include "stored/personnels/GestionnaireLibellesPredefinis.h"
#include "stored/socle/NetViVur.h"

#include "school/personnels/ModaliteAffectation.h"

#include <QString>

#include <cstdint>

// "MODALITEAFFECTATION": one layout, every field copied.
struct TypeNetModaliteAffectation {
    uint32_t Ident;
    // Stored with the enumeration type used in memory, so renumbering that type would change the
    // meaning of existing records.
    TypeOrigineCreationModaliteAffectation OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetModaliteAffectation, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle))

class TNetModaliteAffectation
    : public TNetViVurType<TypeModaliteAffectation, TypeNetModaliteAffectation> {
    TAV_CLASSE(TNetModaliteAffectation, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetModaliteAffectation &ANet,
                            TypeModaliteAffectation &AArticle, uint8_t AFlag) override;
    // ANumero and AFlag belong to the inherited signature; the copy does not use them.
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeModaliteAffectation &AArticle,
                          TypeNetModaliteAffectation &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// The permanent post and the replacement.
class TGestionnaireArticlesInitiauxModaliteAffectation
    : public TGestionnaireLibellesPredefinis<TXiModaliteAffectation, TypeModaliteAffectation> {
    // Names the common manager class as parent, not the template that stands between the two.
    TAV_CLASSE(TGestionnaireArticlesInitiauxModaliteAffectation,
               TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxModaliteAffectation(TBaseXi *ABase);
};

// Stored from 20 in the first product, from 12 in the second, always in the others.
struct TInstanciateurModaliteAffectation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
