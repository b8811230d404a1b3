#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/notation/GenreAnnotation.h"
#include "school/notation/OrigineCreationAnnotation.h"

#include <QString>
#include <cstdint>

// An annotation that may stand in place of an average, within its kind.
struct TypeAnnotation {
    uint32_t Ident;
    TypeOrigineCreationAnnotation OrigineCreation; // each predefined origin once
    TypeGenreAnnotation GenreAnnotation;
    QString Abreviation; // unique within the kind
    QString Libelle;     // unique within the kind
    int32_t Ordre;       // unique over the whole table
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAnnotation, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(GenreAnnotation), TAV_CHAMP(Abreviation), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Ordre))

class TXiAnnotation_Base : public TXiClientServeur<TypeAnnotation> {
    TAV_CLASSE_XI(TXiAnnotation_Base, TXiClientServeur_)
public:
    TXiAnnotation_Base();

protected:
    TIndexComparaison<TypeAnnotation> *FIndexGenreLibelle;     // unique
    TIndexComparaison<TypeAnnotation> *FIndexGenreAbreviation; // unique
    TIndexComparaison<TypeAnnotation> *FIndexGenreOrdre;       // unique
    TIndexComparaison<TypeAnnotation> *FIndexOrdre;            // unique, descending
    TIndexComparaison<TypeAnnotation> *FIndexOrigine;
};

class TXiAnnotation : public TXiAnnotation_Base {
    TAV_CLASSE_XI(TXiAnnotation, TXiAnnotation_Base)
public:
    using TXiAnnotation_Base::TXiAnnotation_Base;

    void ValeursParDefautDe(TypeAnnotation &ARecord) const override;
    // The user's annotations only: the predefined grades stay as made.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override { return EstModifiable(ANumero); }

    uint32_t NumeroAnnotationDOrdre(TypeGenreAnnotation AGenre, int32_t AOrdre) const;
    // 0 for the user's origin.
    uint32_t NumeroAnnotationDOrigine(TypeOrigineCreationAnnotation AOrigine) const;
    int32_t OrdreDAnnotation(uint32_t ANumero) const;
};
