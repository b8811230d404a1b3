#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

class TXiNiveau;

// A class of next year's allocation.
struct TypeClassePrev {
    uint32_t Ident;
    QString Nom; // unique
    uint32_t NumeroNiveau;
    bool EstExtrait; // in the subset the lists work on
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeClassePrev, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NumeroNiveau), TAV_CHAMP(EstExtrait))

class TXiClassePrev_Base : public TXiClientServeur<TypeClassePrev> {
    TAV_CLASSE_XI(TXiClassePrev_Base, TXiClientServeur_)
public:
    explicit TXiClassePrev_Base(TXiNiveau &ANiveaux);
    void DeclarerReferencements() override;

protected:
    TXiNiveau &FNiveaux;
    TIndexComparaison<TypeClassePrev> *FIndexNom;       // unique
    TIndexComparaison<TypeClassePrev> *FIndexExtraites; // extracted first, by name
    TIndexComparaison<TypeClassePrev> *FIndexNiveau;
};

class TXiClassePrev : public TXiClassePrev_Base {
    TAV_CLASSE_XI(TXiClassePrev, TXiClassePrev_Base)
public:
    using TXiClassePrev_Base::TXiClassePrev_Base;

    // 0 when none.
    uint32_t ClassePrevDeNom(const QString &ANom) const;
    TCardinalDynArray ClassesPrevDeNiveau(uint32_t ANiveau) const;
    // By name.
    TCardinalDynArray ClassesPrevExtraites() const;
    int32_t NombreClassesPrevExtraites() const;
    QString NomDeClassePrev(uint32_t AClasse) const;
    // Into the order of the name index, repeats kept; a missing class is dropped.
    void TrierParNom(TCardinalDynArray &AClasses) const;
    // The rank from 1 in the name index; 0 for a missing class.
    int32_t RangParNom(uint32_t AClasse) const;
    uint32_t ClassePrevDeRangParNom(int32_t ARang) const;
    // Raises EExceptionArticleInexistant for an absent class.
    uint32_t NiveauDeClassePrevExistante(uint32_t AClasse) const;
    // 0 for an absent class.
    uint32_t NiveauDeClassePrev(uint32_t AClasse) const;
    // In article order; every class for level 0.
    TCardinalDynArray ClassesPrevDeNiveauEnOrdre(uint32_t ANiveau) const;
    // Ascending, once each.
    TCardinalDynArray ClassesPrevDeNiveaux(const TCardinalDynArray &ANiveaux) const;
    int32_t NombreClassesPrevDeNiveau(uint32_t ANiveau) const;
    // Written through Modifier when it changes; false when nothing changed or the class is
    // absent.
    bool ModifierExtractionClassePrev(uint32_t AClasse, bool AExtraire);
    // AExactement: the classes of the list, and only they, are extracted; otherwise those
    // of the list are taken out.
    void ModifierExtractionClassesPrev(const TCardinalDynArray &AClasses, bool AExactement);
    void ExtraireToutesClassesPrev();
};
