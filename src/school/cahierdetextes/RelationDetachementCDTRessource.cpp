/*
 * Records which resources a detached course had, over which weeks and for which subject, and
 * answers queries from the detachment, the resource or the subject. Queries first narrow the rows
 * through an index, then test each remaining row's weeks against the requested domain. Methods
 * named Numeros return row numbers, while those named Ressources or Detachements return the
 * numbers stored in the rows. The latter collect into sets, because several rows can name the same
 * resource or detachment.
 */
#include "school/cahierdetextes/RelationDetachementCDTRessource.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
// True when the two domains share at least one week: 1-10 and 10-20 meet on week 10, while 1-9 and
// 10-20 do not. An empty domain meets nothing, so filtering on one gives an empty result.
bool SeRencontrent(const TypeDomaine &A, const TypeDomaine &B) { return !(A * B).EstVide(); }
} // namespace

TXiRelationDetachementCDTRessource_Base::TXiRelationDetachementCDTRessource_Base(
    TXiClientServeur_ &, TXiDetachementCDT &ADetachements, TXiClientServeur_ &, TXiClientServeur_ &,
    TXiMatiere &AMatieres, TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &,
    TXiClientServeur_ &)
    : TXiClientServeur(u"TXiRelationDetachementCDTRessource"_s), FDetachements(ADetachements),
      FMatieres(AMatieres) {
    // None of the three indexes is unique, so a resource may have several rows in the same
    // detachment, for instance over different weeks. This index and the next hold the same fields
    // in a different order because only leading fields can narrow a search.
    FIndexRessource =
        CreerIndex(false, {u"GenreRessource"_s, u"NumeroRessource"_s, u"NumeroDetachementCDT"_s});
    FIndexDetachement =
        CreerIndex(false, {u"NumeroDetachementCDT"_s, u"GenreRessource"_s, u"NumeroRessource"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
    Referencements().ProposerIndex(*FIndexRessource);
    Referencements().ProposerIndex(*FIndexDetachement);
    Referencements().ProposerIndex(*FIndexMatiere);
}

void TXiRelationDetachementCDTRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDetachementCDT"_s}, &FDetachements, false);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    // A resource number is only meaningful with its genre, which selects the table it refers to;
    // the detachment and subject each have one fixed table.
    DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, {u"NumeroRessource"_s},
                                  u"GenreRessource"_s, false);
}

TCardinalDynArray
TXiRelationDetachementCDTRessource::NumerosDeRessource(uint32_t ARessource,
                                                       TypeGenreRessource AGenre) const {
    TypeRelationDetachementCDTRessource cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    // Stops after genre and resource, so the detachment left at 0 in the key is not compared and
    // only orders the rows returned.
    return FIndexRessource->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationDetachementCDTRessource::NumerosDuDetachement(uint32_t ADetachement) const {
    return NumerosDeChamp(*FIndexDetachement,
                          &TypeRelationDetachementCDTRessource::NumeroDetachementCDT, ADetachement,
                          1);
}

TCardinalDynArray TXiRelationDetachementCDTRessource::NumerosDeMatiere(uint32_t AMatiere) const {
    // The index has a single field, so no prefix length is needed.
    return NumerosDeChamp(*FIndexMatiere, &TypeRelationDetachementCDTRessource::NumeroMatiere,
                          AMatiere);
}

uint32_t TXiRelationDetachementCDTRessource::GetNumeroDetachementCDT(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelationDetachementCDTRessource::NumeroDetachementCDT);
}

TypeEnsembleCardinal TXiRelationDetachementCDTRessource::NumerosDuDetachementSurDomaine(
    uint32_t ADetachement, const TypeDomaine &ADomaine) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : NumerosDuDetachement(ADetachement))
        if (SeRencontrent(Get(n)->DomaineRelation, ADomaine)) r.Add(n);
    return r;
}

TypeEnsemblesRessources TXiRelationDetachementCDTRessource::RessourcesDuDetachementSurDomaine(
    uint32_t ADetachement, const TypeDomaine &ADomaine) const {
    TypeEnsemblesRessources r;
    // Prepares the sets for the genres before the loop below indexes r by each row's genre.
    InitialiserEnsemblesParGenreRessource(r);
    for (const uint32_t n : NumerosDuDetachement(ADetachement)) {
        const TypeRelationDetachementCDTRessource *ligne = Get(n);
        // Each row is judged on its own weeks: a resource with one row on weeks 1-5 and another on
        // 20-25 is added for a domain of 22 through the second row alone.
        if (SeRencontrent(ligne->DomaineRelation, ADomaine))
            r[ligne->GenreRessource].Add(ligne->NumeroRessource);
    }
    return r;
}

TypeListeCardinal TXiRelationDetachementCDTRessource::NumerosDuDetachementEtGenreSurDomaine(
    uint32_t ADetachement, TypeGenreRessource AGenre, const TypeDomaine &ADomaine) const {
    TypeRelationDetachementCDTRessource cle{};
    cle.NumeroDetachementCDT = ADetachement;
    cle.GenreRessource = AGenre;
    TypeListeCardinal r;
    // Fixing the genre in the index spares the week test for other genres. The list keeps index
    // order and holds one entry per matching row, so a resource with two matching rows appears
    // twice.
    for (const uint32_t n : FIndexDetachement->NumerosDeCle(&cle, 2))
        if (SeRencontrent(Get(n)->DomaineRelation, ADomaine)) r.Add(n);
    return r;
}

TypeEnsembleCardinal TXiRelationDetachementCDTRessource::RessourcesDuDetachementEtGenreSurDomaine(
    uint32_t ADetachement, TypeGenreRessource AGenre, const TypeDomaine &ADomaine) const {
    TypeEnsembleCardinal r;
    // The set reduces those repeated rows to one entry per resource, and the order by resource row
    // is not carried over as a list.
    for (const uint32_t n : NumerosDuDetachementEtGenreSurDomaine(ADetachement, AGenre, ADomaine))
        r.Add(Get(n)->NumeroRessource);
    return r;
}

TypeEnsembleCardinal TXiRelationDetachementCDTRessource::DetachementsDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine &ADomaine, bool ATous) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : NumerosDeRessource(ARessource, AGenre)) {
        const TypeRelationDetachementCDTRessource *ligne = Get(n);
        // With ATous the domain is not consulted, so even rows with empty weeks count. Otherwise,
        // if detachment 3 has rows on weeks 1-5 and 20-25 and detachment 7 one on week 10, a
        // domain of 1-10 gives 3 and 7.
        if (ATous || SeRencontrent(ligne->DomaineRelation, ADomaine))
            r.Add(ligne->NumeroDetachementCDT);
    }
    return r;
}
