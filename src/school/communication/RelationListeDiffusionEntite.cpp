/*
 * Stores the classes and groups that belong to distribution lists and answers from either side:
 * the members of a list, or the lists of an entity. An entity is known by its genre and number
 * together, so both go into the keys. Queries named after members return row numbers, while
 * ListesDeEntite and EntitesDeListe read the rows and return sorted numbers without duplicates.
 */
#include "school/communication/RelationListeDiffusionEntite.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

// The first two tables are left unnamed because nothing here uses them; only the lists are kept,
// for the reference to NumeroListeDiffusion.
TXiRelationListeDiffusionEntite_Base::TXiRelationListeDiffusionEntite_Base(
    TXiClientServeur_ &, TXiClientServeur_ &, TXiListeDiffusion &AListes)
    : TXiClientServeur(u"TXiRelationListeDiffusionEntite"_s), FListes(AListes) {
    FIndexListe =
        CreerIndex(true, {u"NumeroListeDiffusion"_s, u"GenreEntite"_s, u"NumeroEntite"_s});
    FIndexEntite = CreerIndex(false, {u"GenreEntite"_s, u"NumeroEntite"_s});
    Referencements().ProposerIndex(*FIndexListe);
    Referencements().ProposerIndex(*FIndexEntite);
}

void TXiRelationListeDiffusionEntite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroListeDiffusion"_s}, &FListes, false);
    // NumeroEntite has no fixed target table: the value of GenreEntite in the same row selects it.
    DeclarerReferencementParGenre(InfoType<TypeGenreInternetEntite>(), false, {u"NumeroEntite"_s},
                                  u"GenreEntite"_s, false);
}

uint32_t TXiRelationListeDiffusionEntite::NumeroMembreEntite(uint32_t AListe,
                                                             TypeGenreInternetEntite AGenre,
                                                             uint32_t AEntite) const {
    const TypeRelationListeDiffusionEntite cle{0, AListe, AGenre, AEntite, {}};
    return FIndexListe->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationListeDiffusionEntite::MembresDeEntite(uint32_t AEntite,
                                                 TypeGenreInternetEntite AGenre) const {
    const TypeRelationListeDiffusionEntite cle{0, 0, AGenre, AEntite, {}};
    return FIndexEntite->NumerosDeCle(&cle);
}

TCardinalDynArray TXiRelationListeDiffusionEntite::MembresEntiteDeListe(uint32_t AListe) const {
    return NumerosDeChamp(*FIndexListe, &TypeRelationListeDiffusionEntite::NumeroListeDiffusion,
                          AListe, 1);
}

TCardinalDynArray
TXiRelationListeDiffusionEntite::ListesDeEntite(uint32_t AEntite,
                                                TypeGenreInternetEntite AGenre) const {
    TCardinalDynArray r;
    for (const uint32_t n : MembresDeEntite(AEntite, AGenre))
        r.append(Get(n)->NumeroListeDiffusion);
    // The index holds no list number, so the rows do not come by list; the sort gives the
    // ascending order.
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TXiRelationListeDiffusionEntite::EntitesDeListe(uint32_t AListe,
                                                TypeGenreInternetEntite AGenre) const {
    // Only the first 2 fields of the index, list and genre, are compared, so the entity number 0
    // is a filler and not a criterion.
    const TypeRelationListeDiffusionEntite cle{0, AListe, AGenre, 0, {}};
    TCardinalDynArray r;
    for (const uint32_t n : FIndexListe->NumerosDeCle(&cle, 2)) r.append(Get(n)->NumeroEntite);
    TrierSansDoublons(r);
    return r;
}

TypeGenresInternetIndividu
TXiRelationListeDiffusionEntite::GenresConcernesDeListe(uint32_t AListe) const {
    // The rows come in index order, by genre and then entity number, so it is the first of these
    // that supplies the answer.
    for (const uint32_t n : MembresEntiteDeListe(AListe))
        if (const TypeRelationListeDiffusionEntite *m = Get(n)) return m->GenresIndividuConcernes;
    return {};
}
