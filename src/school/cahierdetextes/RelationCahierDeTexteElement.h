#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/GenreElementCDT.h"
#include "school/cahierdetextes/TravailAFaire.h"

#include <cstdint>

// An element of a homework-book entry: a content or a work, each at most once per entry,
// ranked among the entry's elements of its genre.
struct TypeRelationCahierDeTexteElement {
    uint32_t Ident;
    uint32_t NumeroCahierDeTexte; // required
    TypeGenreElementCDT GenreElementCDT;
    uint32_t NumeroElementCDT; // by GenreElementCDT, required
    int32_t Ordre;
    uint32_t NumeroRelationDossierProgressionElement; // the progression element; 0 = none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationCahierDeTexteElement, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroCahierDeTexte), TAV_CHAMP(GenreElementCDT),
                             TAV_CHAMP(NumeroElementCDT), TAV_CHAMP(Ordre),
                             TAV_CHAMP(NumeroRelationDossierProgressionElement))

class TXiRelationCahierDeTexteElement_Base
    : public TXiClientServeur<TypeRelationCahierDeTexteElement> {
    TAV_CLASSE_XI(TXiRelationCahierDeTexteElement_Base, TXiClientServeur_)
public:
    // The contents and works are reached through the genre association; the progression
    // elements' table is taken as a table, since it sits beside this one.
    TXiRelationCahierDeTexteElement_Base(TXiCahierDeTexte &ACahiers, TXiContenuDeCours &AContenus,
                                         TXiClientServeur_ &ARelationsDossierElement,
                                         TXiTravailAFaire &ATravaux);
    void DeclarerReferencements() override;

protected:
    TXiCahierDeTexte &FCahiers;
    TXiClientServeur_ &FRelationsDossierElement;
    using TIndex = TIndexComparaison<TypeRelationCahierDeTexteElement>;
    TIndex *FIndexCahierElement; // unique
    TIndex *FIndexCahierOrdre;
    TIndex *FIndexElement;
    TIndex *FIndexRelationDossier;
};

class TXiRelationCahierDeTexteElement : public TXiRelationCahierDeTexteElement_Base {
    TAV_CLASSE_XI(TXiRelationCahierDeTexteElement, TXiRelationCahierDeTexteElement_Base)
public:
    using TXiRelationCahierDeTexteElement_Base::TXiRelationCahierDeTexteElement_Base;

    uint32_t NumeroDeRelation(uint32_t AEntree, TypeGenreElementCDT AGenre,
                              uint32_t AElement) const;
    // Contents before works, each genre by rank.
    TCardinalDynArray NumerosDuCahierDeTexte(uint32_t AEntree) const;
    // By rank.
    TCardinalDynArray NumerosDuCahierDeTexteEtGenre(uint32_t AEntree,
                                                    TypeGenreElementCDT AGenre) const;
    TypeListeCardinal ElementsDuCahierDeTexte(uint32_t AEntree, TypeGenreElementCDT AGenre) const;
    // By article number.
    TCardinalDynArray NumerosDeElement(uint32_t AElement, TypeGenreElementCDT AGenre) const;
    TCardinalDynArray NumerosDeRelationDossierProgressionElement(uint32_t ARelationDossier) const;
    // The entry of the element's lowest row; 0 when none.
    uint32_t CahierDeTexteDeElement(uint32_t AElement, TypeGenreElementCDT AGenre) const;
    // The entry's first row taken from that progression element; 0 for none or 0.
    uint32_t NumeroDuCahierDeTexteEtRelationDossier(uint32_t AEntree,
                                                    uint32_t ARelationDossier) const;
    // The rank of the entry's last element of the genre; -1 when it has none.
    int32_t DernierOrdre(uint32_t AEntree, TypeGenreElementCDT AGenre) const;
    int32_t NombreElements(uint32_t AEntree) const;
    int32_t NombreElementsDeGenre(uint32_t AEntree, TypeGenreElementCDT AGenre) const;
    // The entry has exactly one element, that one; false when either number is 0.
    bool EstSeulElement(uint32_t AEntree, TypeGenreElementCDT AGenre, uint32_t AElement) const;
    int32_t GetOrdre(uint32_t ARelation) const;
    TypeGenreElementCDT GetGenreElementCDT(uint32_t ARelation) const;
    uint32_t GetNumeroElementCDT(uint32_t ARelation) const;
    uint32_t GetNumeroCahierDeTexte(uint32_t ARelation) const;
    uint32_t GetNumeroRelationDossierProgressionElement(uint32_t ARelation) const;

private:
    static TypeRelationCahierDeTexteElement Cle(uint32_t AEntree, TypeGenreElementCDT AGenre,
                                                uint32_t AElement = 0);
};
