/*
 * Declares the row and the table of course contents; the base class holds the category link and
 * its index, and the derived class adds only read methods over them.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/CategorieCahierDeTexte.h"

#include <QString>
#include <cstdint>

// What was done in a course occurrence: a title and a text, in a category.
struct TypeContenuDeCours {
    uint32_t Ident;
    uint32_t NumeroCategorie; // 0 = none
    QString Titre;
    QString Libelle; // the content itself
};
// The index and the reference name NumeroCategorie as a string, so a renamed field must be changed
// there as well; the compiler won't notice a mismatch.
TAV_INFO_TYPE_ENREGISTREMENT(TypeContenuDeCours, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCategorie),
                             TAV_CHAMP(Titre), TAV_CHAMP(Libelle))

class TXiContenuDeCours_Base : public TXiClientServeur<TypeContenuDeCours> {
    TAV_CLASSE_XI(TXiContenuDeCours_Base, TXiClientServeur_)
public:
    explicit TXiContenuDeCours_Base(TXiCategorieCahierDeTexte &ACategories);
    void DeclarerReferencements() override;

protected:
    TXiCategorieCahierDeTexte &FCategories;
    // Created in the constructor and not deleted by this class.
    TIndexComparaison<TypeContenuDeCours> *FIndexCategorie;
};

class TXiContenuDeCours : public TXiContenuDeCours_Base {
    TAV_CLASSE_XI(TXiContenuDeCours, TXiContenuDeCours_Base)
public:
    using TXiContenuDeCours_Base::TXiContenuDeCours_Base;

    TCardinalDynArray NumerosDeCategorie(uint32_t ACategorie) const;
    uint32_t GetNumeroCategorie(uint32_t AContenu) const;
    QString GetTitre(uint32_t AContenu) const;
    QString GetLibelle(uint32_t AContenu) const;
};
