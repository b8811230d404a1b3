/*
 * Links homework-book entries to their contents and works, and answers lookups from either side.
 * The constructor builds four indexes, and the order of fields in each decides which queries it
 * can serve. A query fills a blank row as its key, says how many leading fields count when the key
 * is partial, and gets back row numbers, which Get turns into rows. An element number means
 * nothing without its genre, so element lookups take both. Ranks come from the index order, not
 * from sorting here.
 */
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationCahierDeTexteElement_Base::TXiRelationCahierDeTexteElement_Base(
    TXiCahierDeTexte &ACahiers, TXiContenuDeCours &, TXiClientServeur_ &ARelationsDossierElement,
    TXiTravailAFaire &)
    : TXiClientServeur(u"TXiRelationCahierDeTexteElement"_s), FCahiers(ACahiers),
      FRelationsDossierElement(ARelationsDossierElement) {
    // Unique on the three fields together: entry 5 can hold both content 12 and work 12, since the
    // genres differ, but not content 12 twice. Ordre is outside the key, so giving a repeated
    // element another rank does not make it acceptable.
    FIndexCahierElement =
        CreerIndex(true, {u"NumeroCahierDeTexte"_s, u"GenreElementCDT"_s, u"NumeroElementCDT"_s});
    // Not unique, so this index does not stop two elements of a genre from sharing a rank. Ordre
    // must stay last: the queries fix the entry, or the entry and genre, and rely on the rows then
    // coming out by rank.
    FIndexCahierOrdre =
        CreerIndex(false, {u"NumeroCahierDeTexte"_s, u"GenreElementCDT"_s, u"Ordre"_s});
    FIndexElement = CreerIndex(false, {u"GenreElementCDT"_s, u"NumeroElementCDT"_s});
    FIndexRelationDossier = CreerIndex(false, {u"NumeroRelationDossierProgressionElement"_s});
    // FIndexCahierOrdre is not proposed; FIndexCahierElement already leads with the same entry
    // field.
    Referencements().ProposerIndex(*FIndexCahierElement);
    Referencements().ProposerIndex(*FIndexElement);
    Referencements().ProposerIndex(*FIndexRelationDossier);
}

void TXiRelationCahierDeTexteElement_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCahierDeTexte"_s}, &FCahiers, false);
    // The one reference passed with true, and the one field where 0 means none; the entry and the
    // element are required and pass false.
    DeclarerReferencement({u"NumeroRelationDossierProgressionElement"_s}, &FRelationsDossierElement,
                          true);
    // The target table depends on the row's genre, so no single table can be given here as it is
    // for the entry.
    DeclarerReferencementParGenre(InfoType<TypeGenreElementCDT>(), false, {u"NumeroElementCDT"_s},
                                  u"GenreElementCDT"_s, false);
}

TypeRelationCahierDeTexteElement TXiRelationCahierDeTexteElement::Cle(uint32_t AEntree,
                                                                      TypeGenreElementCDT AGenre,
                                                                      uint32_t AElement) {
    // Fields left out stay 0. A caller that omits AElement must therefore limit the comparison to
    // the leading fields, or it would search for element 0.
    TypeRelationCahierDeTexteElement cle{};
    cle.NumeroCahierDeTexte = AEntree;
    cle.GenreElementCDT = AGenre;
    cle.NumeroElementCDT = AElement;
    return cle;
}

uint32_t TXiRelationCahierDeTexteElement::NumeroDeRelation(uint32_t AEntree,
                                                           TypeGenreElementCDT AGenre,
                                                           uint32_t AElement) const {
    const TypeRelationCahierDeTexteElement cle = Cle(AEntree, AGenre, AElement);
    // All three fields are compared and the index is unique, so at most one row can match;
    // EstSeulElement relies on 0 meaning no match.
    return FIndexCahierElement->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationCahierDeTexteElement::NumerosDuCahierDeTexte(uint32_t AEntree) const {
    return NumerosDeChamp(*FIndexCahierOrdre,
                          &TypeRelationCahierDeTexteElement::NumeroCahierDeTexte, AEntree, 1);
}

TCardinalDynArray
TXiRelationCahierDeTexteElement::NumerosDuCahierDeTexteEtGenre(uint32_t AEntree,
                                                               TypeGenreElementCDT AGenre) const {
    const TypeRelationCahierDeTexteElement cle = Cle(AEntree, AGenre);
    // Two leading fields fix the entry and genre; the key's Ordre of 0 is not compared, so rows of
    // every rank are returned.
    return FIndexCahierOrdre->NumerosDeCle(&cle, 2);
}

TypeListeCardinal
TXiRelationCahierDeTexteElement::ElementsDuCahierDeTexte(uint32_t AEntree,
                                                         TypeGenreElementCDT AGenre) const {
    TypeListeCardinal r;
    // Rows with element number 0 are skipped, so the list can be shorter than
    // NombreElementsDeGenre.
    for (const uint32_t n : NumerosDuCahierDeTexteEtGenre(AEntree, AGenre))
        if (const uint32_t element = Get(n)->NumeroElementCDT) r.Add(element);
    return r;
}

TCardinalDynArray
TXiRelationCahierDeTexteElement::NumerosDeElement(uint32_t AElement,
                                                  TypeGenreElementCDT AGenre) const {
    // The entry is passed as 0 because FIndexElement does not contain that field; the rows found
    // can belong to several entries.
    TypeRelationCahierDeTexteElement cle = Cle(0, AGenre, AElement);
    return FIndexElement->NumerosDeCle(&cle);
}

TCardinalDynArray TXiRelationCahierDeTexteElement::NumerosDeRelationDossierProgressionElement(
    uint32_t ARelationDossier) const {
    return NumerosDeChamp(
        *FIndexRelationDossier,
        &TypeRelationCahierDeTexteElement::NumeroRelationDossierProgressionElement,
        ARelationDossier);
}

uint32_t TXiRelationCahierDeTexteElement::CahierDeTexteDeElement(uint32_t AElement,
                                                                 TypeGenreElementCDT AGenre) const {
    const TypeRelationCahierDeTexteElement cle = Cle(0, AGenre, AElement);
    // With no matching row the getter receives 0 and its fallback supplies the 0 result.
    return GetNumeroCahierDeTexte(FIndexElement->NumeroDeCle(&cle));
}

uint32_t TXiRelationCahierDeTexteElement::NumeroDuCahierDeTexteEtRelationDossier(
    uint32_t AEntree, uint32_t ARelationDossier) const {
    // Rows without a progression element store 0 in this field, so without this test a search for
    // 0 would return the first such row.
    if (ARelationDossier == 0) return 0;
    for (const uint32_t n : NumerosDuCahierDeTexte(AEntree))
        if (Get(n)->NumeroRelationDossierProgressionElement == ARelationDossier) return n;
    return 0;
}

int32_t TXiRelationCahierDeTexteElement::DernierOrdre(uint32_t AEntree,
                                                      TypeGenreElementCDT AGenre) const {
    const TCardinalDynArray numeros = NumerosDuCahierDeTexteEtGenre(AEntree, AGenre);
    // Reads the rank of the last row rather than counting: ranks 0, 1 and 4 give 4. The -1 keeps
    // an empty genre distinct from one whose last rank is 0.
    return numeros.isEmpty() ? -1 : Get(numeros.last())->Ordre;
}

int32_t TXiRelationCahierDeTexteElement::NombreElements(uint32_t AEntree) const {
    // Only the entry is compared, so the genre given here is a filler and works are counted along
    // with contents.
    const TypeRelationCahierDeTexteElement cle = Cle(AEntree, tGECDT_ContenuDeCours);
    return FIndexCahierElement->NombreDeCle(&cle, 1);
}

int32_t TXiRelationCahierDeTexteElement::NombreElementsDeGenre(uint32_t AEntree,
                                                               TypeGenreElementCDT AGenre) const {
    const TypeRelationCahierDeTexteElement cle = Cle(AEntree, AGenre);
    return FIndexCahierElement->NombreDeCle(&cle, 2);
}

bool TXiRelationCahierDeTexteElement::EstSeulElement(uint32_t AEntree, TypeGenreElementCDT AGenre,
                                                     uint32_t AElement) const {
    // The count spans both genres: an entry with one content and one work gives 2, hence false for
    // either. Once the count is 1, finding the relation proves that the single row is the
    // requested element.
    return AEntree != 0 && AElement != 0 && NombreElements(AEntree) == 1 &&
           NumeroDeRelation(AEntree, AGenre, AElement) != 0;
}

int32_t TXiRelationCahierDeTexteElement::GetOrdre(uint32_t ARelation) const {
    // The row number comes from the caller and may match nothing, so this getter and those below
    // read through ChampOu instead of dereferencing Get directly.
    return ChampOu(Get(ARelation), &TypeRelationCahierDeTexteElement::Ordre);
}

TypeGenreElementCDT TXiRelationCahierDeTexteElement::GetGenreElementCDT(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelationCahierDeTexteElement::GenreElementCDT);
}

uint32_t TXiRelationCahierDeTexteElement::GetNumeroElementCDT(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelationCahierDeTexteElement::NumeroElementCDT);
}

uint32_t TXiRelationCahierDeTexteElement::GetNumeroCahierDeTexte(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelationCahierDeTexteElement::NumeroCahierDeTexte);
}

uint32_t TXiRelationCahierDeTexteElement::GetNumeroRelationDossierProgressionElement(
    uint32_t ARelation) const {
    return ChampOu(Get(ARelation),
                   &TypeRelationCahierDeTexteElement::NumeroRelationDossierProgressionElement);
}
