/*
 * Stores the rows that address an event to a whole class or group, and answers queries from either
 * end. The constructor creates one index led by the event and one led by the entity; the queries
 * take row numbers from them and load the rows with Get. Queries that return entity numbers
 * instead of row numbers sort them and drop duplicates, because several rows of one event can name
 * the same entity.
 */
#include "school/agenda/InternetEvenementDestinataireEntite.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiInternetEvenementDestinataireEntite_Base::TXiInternetEvenementDestinataireEntite_Base(
    TXiClientServeur_ &, TXiClientServeur_ &, TXiInternetEvenement &AEvenements)
    : TXiClientServeur(u"TXiInternetEvenementDestinataireEntite"_s), FEvenements(AEvenements) {
    // Column order matters: the event queries match only the first column, or the first two.
    FIndexEvenement = CreerIndex(
        true, {u"NumeroEvenement"_s, u"GenreEntite"_s, u"NumeroEntite"_s, u"GenreDestinataire"_s});
    FIndexEntite = CreerIndex(false, {u"GenreEntite"_s, u"NumeroEntite"_s});
    Referencements().ProposerIndex(*FIndexEvenement);
    Referencements().ProposerIndex(*FIndexEntite);
}

void TXiInternetEvenementDestinataireEntite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEvenement"_s}, &FEvenements, false);
    DeclarerReferencementParGenre(InfoType<TypeGenreInternetEntite>(), false, {u"NumeroEntite"_s},
                                  u"GenreEntite"_s, false);
}

TCardinalDynArray
TXiInternetEvenementDestinataireEntite::DestinatairesEntitesDEvenement(uint32_t AEvenement) const {
    return NumerosDeChamp(*FIndexEvenement,
                          &TypeInternetEvenementDestinataireEntite::NumeroEvenement, AEvenement, 1);
}

TCardinalDynArray
TXiInternetEvenementDestinataireEntite::DestinatairesDEntite(uint32_t AEntite,
                                                             TypeGenreInternetEntite AGenre) const {
    // The values follow the record's field order, so reordering its fields would put them in the
    // wrong places.
    const TypeInternetEvenementDestinataireEntite cle{0, 0, AGenre, AEntite, {}};
    return FIndexEntite->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiInternetEvenementDestinataireEntite::EntitesDEvenement(uint32_t AEvenement,
                                                          TypeGenreInternetEntite AGenre) const {
    const TypeInternetEvenementDestinataireEntite cle{0, AEvenement, AGenre, 0, {}};
    // Compares event and entity kind only. If entity 12 has rows for two kinds of recipient, 12
    // comes out twice and the sort below keeps one.
    TCardinalDynArray r = FIndexEvenement->NumerosDeCle(&cle, 2);
    for (uint32_t &n : r) n = Get(n)->NumeroEntite;
    TrierSansDoublons(r);
    return r;
}

// Gathers entities of every GenreEntite, so the numbers returned do not say which kind each
// belongs to.
TCardinalDynArray TXiInternetEvenementDestinataireEntite::EntitesDEvenementPourGenre(
    uint32_t AEvenement, TypeGenreInternetIndividu AGenre) const {
    TCardinalDynArray r;
    for (const uint32_t n : DestinatairesEntitesDEvenement(AEvenement))
        if (const auto *ligne = Get(n); ligne->GenreDestinataire == AGenre)
            r.append(ligne->NumeroEntite);
    TrierSansDoublons(r);
    return r;
}

TypeGenresInternetIndividu
TXiInternetEvenementDestinataireEntite::GenresDestinatairesDEvenement(uint32_t AEvenement) const {
    TypeGenresInternetIndividu r;
    for (const uint32_t n : DestinatairesEntitesDEvenement(AEvenement))
        r.Inclure(Get(n)->GenreDestinataire);
    return r;
}
