/*
 * Declares the many-to-many link between homework-book entries and programme elements, with a base
 * class for indexes and references and a derived one for lookups.
 */
#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ElementProgramme.h"

#include <cstdint>

// A programme element worked on in a homework-book entry.
struct TypeEltPgmTravailleCDT {
    // NumeroDeLien builds a key by position, so the order of these three fields must stay as it
    // is: swapping the last two would exchange entry and element without a compile error.
    uint32_t Ident;
    uint32_t NumeroCDT;              // required
    uint32_t NumeroElementProgramme; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEltPgmTravailleCDT, TAV_CHAMP(Ident), TAV_CHAMP(NumeroCDT),
                             TAV_CHAMP(NumeroElementProgramme))

class TXiEltPgmTravailleCDT_Base : public TXiClientServeur<TypeEltPgmTravailleCDT> {
    TAV_CLASSE_XI(TXiEltPgmTravailleCDT_Base, TXiClientServeur_)
public:
    TXiEltPgmTravailleCDT_Base(TXiCahierDeTexte &ACahiersDeTexte, TXiElementProgramme &AElements);

    void DeclarerReferencements() override;

protected:
    // Held by reference: both linked tables must outlive this one.
    TXiCahierDeTexte &FCahiersDeTexte;
    TXiElementProgramme &FElements;
    TIndexComparaison<TypeEltPgmTravailleCDT> *FIndexCDTElement; // unique
    TIndexComparaison<TypeEltPgmTravailleCDT> *FIndexElement;
};

class TXiEltPgmTravailleCDT : public TXiEltPgmTravailleCDT_Base {
    TAV_CLASSE_XI(TXiEltPgmTravailleCDT, TXiEltPgmTravailleCDT_Base)
public:
    using TXiEltPgmTravailleCDT_Base::TXiEltPgmTravailleCDT_Base;

    // 0 when the entry and the element are not linked; at most one link can match.
    uint32_t NumeroDeLien(uint32_t AEntree, uint32_t AElement) const;
    // By element.
    TCardinalDynArray NumerosDuCahierDeTexte(uint32_t AEntree) const;
    TCardinalDynArray NumerosDeElementProgramme(uint32_t AElement) const;
    // The entry's programme elements, by element number.
    TypeListeCardinal ElementsDuCahierDeTexte(uint32_t AEntree) const;
};
