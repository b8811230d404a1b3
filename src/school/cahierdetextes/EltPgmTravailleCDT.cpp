/*
 * Links homework-book entries to the programme elements worked on in them, searchable from both
 * sides.
 */
#include "school/cahierdetextes/EltPgmTravailleCDT.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeEltPgmTravailleCDT;

TXiEltPgmTravailleCDT_Base::TXiEltPgmTravailleCDT_Base(TXiCahierDeTexte &ACahiersDeTexte,
                                                       TXiElementProgramme &AElements)
    : TXiClientServeur(u"TXiEltPgmTravailleCDT"_s), FCahiersDeTexte(ACahiersDeTexte),
      FElements(AElements) {
    // Unique, so an entry is linked to the same element once at most; it also serves searches by
    // entry alone, its first column.
    FIndexCDTElement = CreerIndex(true, {u"NumeroCDT"_s, u"NumeroElementProgramme"_s});
    FIndexElement = CreerIndex(false, {u"NumeroElementProgramme"_s});
    Referencements().ProposerIndex(*FIndexCDTElement);
    Referencements().ProposerIndex(*FIndexElement);
}

void TXiEltPgmTravailleCDT_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCDT"_s}, &FCahiersDeTexte, false);
    DeclarerReferencement({u"NumeroElementProgramme"_s}, &FElements, false);
}

uint32_t TXiEltPgmTravailleCDT::NumeroDeLien(uint32_t AEntree, uint32_t AElement) const {
    // Filled by position, so it relies on the field order Ident, NumeroCDT,
    // NumeroElementProgramme: entry 8 and element 3 give {0, 8, 3}. Ident is not a key column.
    const TypeLien cle{0, AEntree, AElement};
    return FIndexCDTElement->NumeroDeCle(&cle);
}

TCardinalDynArray TXiEltPgmTravailleCDT::NumerosDuCahierDeTexte(uint32_t AEntree) const {
    return NumerosDeChamp(*FIndexCDTElement, &TypeLien::NumeroCDT, AEntree, 1);
}

TCardinalDynArray TXiEltPgmTravailleCDT::NumerosDeElementProgramme(uint32_t AElement) const {
    return NumerosDeChamp(*FIndexElement, &TypeLien::NumeroElementProgramme, AElement);
}

TypeListeCardinal TXiEltPgmTravailleCDT::ElementsDuCahierDeTexte(uint32_t AEntree) const {
    // Returns element numbers, where NumerosDuCahierDeTexte returns link numbers. The unique key
    // keeps an element from appearing twice.
    TypeListeCardinal r;
    for (const uint32_t n : NumerosDuCahierDeTexte(AEntree))
        r.Add(GetExistant(n).NumeroElementProgramme);
    return r;
}
