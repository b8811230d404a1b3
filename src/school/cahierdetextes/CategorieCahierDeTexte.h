#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/OrigineCreationCategorieCahierDeTexte.h"

#include <QString>
#include <cstdint>

// A category of course contents; nine are predefined, each at most once.
struct TypeCategorieCahierDeTexte {
    uint32_t Ident;
    TypeOrigineCreationCategorieCahierDeTexte OrigineCreation;
    QString Libelle; // unique, case ignored (accents count)
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCategorieCahierDeTexte, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle))

class TXiCategorieCahierDeTexte_Base : public TXiClientServeur<TypeCategorieCahierDeTexte> {
    TAV_CLASSE_XI(TXiCategorieCahierDeTexte_Base, TXiClientServeur_)
public:
    TXiCategorieCahierDeTexte_Base();

    virtual TypeModeIndexation
    EstIndexeeParOrigine(const TypeCategorieCahierDeTexte &ARecord) const = 0;

protected:
    using TIndex = TIndexComparaison<TypeCategorieCahierDeTexte>;
    TIndex *FIndexOrigine; // the predefined categories alone, unique
    TIndex *FIndexLibelle; // unique
    TIndex *FIndexLibelleSansCasse;
};

class TXiCategorieCahierDeTexte : public TXiCategorieCahierDeTexte_Base {
    TAV_CLASSE_XI(TXiCategorieCahierDeTexte, TXiCategorieCahierDeTexte_Base)
public:
    using TXiCategorieCahierDeTexte_Base::TXiCategorieCahierDeTexte_Base;

    // Unique for the origins 1 to 9; a user's category is left out.
    TypeModeIndexation
    EstIndexeeParOrigine(const TypeCategorieCahierDeTexte &ARecord) const override;
    void ValeursParDefautDe(TypeCategorieCahierDeTexte &ARecord) const override;
    // A user's category, or the homework and assessment ones, whose labels the school renames.
    bool EstModifiable(uint32_t ANumero) const override;
    // A user's category only.
    bool EstSupprimable(uint32_t ANumero) const override;

    // 0 for the user's origin, or when that category does not exist.
    uint32_t NumeroCategoriePredefinie(TypeOrigineCreationCategorieCahierDeTexte AOrigine) const;
    uint32_t NumeroCategorieCours() const { return NumeroCategoriePredefinie(OCCCDT_Pre_Cours); }
    uint32_t NumeroCategorieDevoirOuEvaluation(bool AEvaluation) const {
        return NumeroCategoriePredefinie(AEvaluation ? OCCCDT_Pre_Evaluation : OCCCDT_Pre_Devoir);
    }
    // Not tolerant: the label equal ignoring case; tolerant: the first in label order equal
    // ignoring case and accents. 0 when none.
    uint32_t NumeroDeLibelle(const QString &ALibelle, bool ATolerant) const;
    QString GetLibelle(uint32_t ACategorie) const;
};
