#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/serialisation/InfoType.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/professeurs/Professeur.h"

#include <QString>

#include <cstdint>

// Who made a homework template: a user, or the program (the five predefined wordings).
// Ordinals are the stored values.
enum TypeOrigineCreationModeleTravailAFaire : uint8_t {
    OCMTAF_Utilisateur,
    OCMTAF_Pre_LeconDuJour,
    OCMTAF_Pre_Revision,
    OCMTAF_Pre_Chapitre,
    OCMTAF_Pre_Exercices,
    OCMTAF_Pre_Redaction
};
TAV_INFO_TYPE_ENUMERATION(TypeOrigineCreationModeleTravailAFaire, u"OCMTAF_Utilisateur",
                          u"OCMTAF_Pre_LeconDuJour", u"OCMTAF_Pre_Revision", u"OCMTAF_Pre_Chapitre",
                          u"OCMTAF_Pre_Exercices", u"OCMTAF_Pre_Redaction")

// A wording teachers pick homework from: predefined, or a teacher's own.
struct TypeModeleTravailAFaire {
    uint32_t Ident;
    TypeOrigineCreationModeleTravailAFaire OrigineCreation;
    uint32_t NumeroProfesseur; // 0 allowed; with Libelle, unique
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeModeleTravailAFaire, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(Libelle))

class TXiModeleTravailAFaire_Base : public TXiClientServeur<TypeModeleTravailAFaire> {
    TAV_CLASSE_XI(TXiModeleTravailAFaire_Base, TXiClientServeur_)
public:
    explicit TXiModeleTravailAFaire_Base(TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;

protected:
    TXiProfesseur &FProfesseurs;
    using TIndex = TIndexComparaison<TypeModeleTravailAFaire>;
    TIndex *FIndexProfesseurLibelle; // unique
    TIndex *FIndexPredefinis;        // the predefined templates alone
    TIndex *FIndexLibelle;
};

class TXiModeleTravailAFaire : public TXiModeleTravailAFaire_Base {
    TAV_CLASSE_XI(TXiModeleTravailAFaire, TXiModeleTravailAFaire_Base)
public:
    using TXiModeleTravailAFaire_Base::TXiModeleTravailAFaire_Base;

    static bool EstPredefini(TypeOrigineCreationModeleTravailAFaire AOrigine) {
        return AOrigine >= OCMTAF_Pre_LeconDuJour && AOrigine <= OCMTAF_Pre_Redaction;
    }
    // All zero and empty: a user's template.
    void ValeursParDefautDe(TypeModeleTravailAFaire &ARecord) const override {
        ViderArticle(&ARecord);
    }
    // A user's template only.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // The teacher's templates, by wording.
    TCardinalDynArray ModelesDuProfesseur(uint32_t AProfesseur) const;
    // By origin.
    TCardinalDynArray ModelesPredefinis() const { return FIndexPredefinis->Numeros(); }
};
