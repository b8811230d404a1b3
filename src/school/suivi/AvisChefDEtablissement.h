#pragma once

#include "core/serialisation/InfoType.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/DocumentConcerne.h"

#include <QString>
#include <cstdint>

// Who made a head-of-school opinion: one of the predefined opinions of the scale, or the
// user (last). Ordinals are the stored values.
enum TypeOrigineCreationAvisChefDEtablissement : uint8_t {
    OCACDE_NonRempli,
    OCACDE_TresFavorable,
    OCACDE_Favorable,
    OCACDE_AssezFavorable,
    OCACDE_DoitFaireSesPreuves,
    OCACDE_CasSoumisAuJury,
    OCACDE_Defavorable,
    OCACDE_Utilisateur
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationAvisChefDEtablissement, u"OCACDE_NonRempli",
                          u"OCACDE_TresFavorable", u"OCACDE_Favorable", u"OCACDE_AssezFavorable",
                          u"OCACDE_DoitFaireSesPreuves", u"OCACDE_CasSoumisAuJury",
                          u"OCACDE_Defavorable", u"OCACDE_Utilisateur")

// The origins as bases of a layout older than 27 stored them: without the user's.
enum TypeOrigineCreationAvisChefDEtablissementAvant_27 : uint8_t {
    OCACDE_NonRempliAvant27,
    OCACDE_TresFavorableAvant27,
    OCACDE_FavorableAvant27,
    OCACDE_AssezFavorableAvant27,
    OCACDE_DoitFaireSesPreuvesAvant27,
    OCACDE_CasSoumisAuJuryAvant27,
    OCACDE_DefavorableAvant27
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationAvisChefDEtablissementAvant_27,
                          u"OCACDE_NonRempliAvant27", u"OCACDE_TresFavorableAvant27",
                          u"OCACDE_FavorableAvant27", u"OCACDE_AssezFavorableAvant27",
                          u"OCACDE_DoitFaireSesPreuvesAvant27", u"OCACDE_CasSoumisAuJuryAvant27",
                          u"OCACDE_DefavorableAvant27")

// The unfilled opinion of an old base was the user's own row: it becomes OCACDE_Utilisateur;
// every other origin keeps its position.
TypeOrigineCreationAvisChefDEtablissement
ConvertirOrigineAvisChefDEtablissementAvant27(TypeOrigineCreationAvisChefDEtablissementAvant_27 A);
// The label and the short label a predefined opinion is created with; empty for the user's.
QString LibelleOrigineAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement A);
QString LibelleCourtOrigineAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement A);

// One opinion of the head of school's scale.
struct TypeAvisChefDEtablissement {
    uint32_t Ident;
    TypeOrigineCreationAvisChefDEtablissement OrigineCreation;
    QString Libelle; // unique
    int32_t Ordre;   // rank in the scale
    QString CodeAvis;
    TypesDocumentsConcernes DocumentsConcernes;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAvisChefDEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle), TAV_CHAMP(Ordre),
                             TAV_CHAMP(CodeAvis), TAV_CHAMP(DocumentsConcernes))

class TXiAvisChefDEtablissement_Base : public TXiClientServeur<TypeAvisChefDEtablissement> {
    TAV_CLASSE_XI(TXiAvisChefDEtablissement_Base, TXiClientServeur_)
public:
    TXiAvisChefDEtablissement_Base();

    virtual TypeModeIndexation
    ModeIndexOrigine(const TypeAvisChefDEtablissement &ARecord) const = 0;

protected:
    TIndexComparaison<TypeAvisChefDEtablissement> *FIndexLibelle; // unique
    TIndexComparaison<TypeAvisChefDEtablissement> *FIndexOrdre;
    TIndexComparaison<TypeAvisChefDEtablissement> *FIndexOrigine;
};

class TXiAvisChefDEtablissement : public TXiAvisChefDEtablissement_Base {
    TAV_CLASSE_XI(TXiAvisChefDEtablissement, TXiAvisChefDEtablissement_Base)
public:
    using TXiAvisChefDEtablissement_Base::TXiAvisChefDEtablissement_Base;

    // Unique for OCACDE_TresFavorable to OCACDE_Defavorable; the unfilled and the user's
    // opinions are left out.
    TypeModeIndexation ModeIndexOrigine(const TypeAvisChefDEtablissement &ARecord) const override;
    void ValeursParDefautDe(TypeAvisChefDEtablissement &ARecord) const override;
    // False for the predefined opinions of the scale; true for a missing number.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // 0 for the unfilled and the user's origins, which are never indexed.
    uint32_t NumeroDOrigine(TypeOrigineCreationAvisChefDEtablissement AOrigine) const;
    // OCACDE_NonRempli for a missing number.
    TypeOrigineCreationAvisChefDEtablissement GetOrigine(uint32_t ANumero) const;

private:
    bool EstPredefini(uint32_t ANumero) const;
};
