/*
 * Records which classes or groups a news item is addressed to, and which kind of reader is meant
 * in each. Most queries start from the news item: PublicsDActualite lists its rows, then the
 * caller filters them and gathers entity numbers or reader kinds. Going from an entity to its rows
 * uses a separate index on kind and number together.
 */
#include "school/communication/InternetRelationActualitePublicEntite.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypePublic = TypeInternetRelationActualitePublicEntite;

TXiInternetRelationActualitePublicEntite_Base::TXiInternetRelationActualitePublicEntite_Base(
    TXiClientServeur_ &, TXiClientServeur_ &, TXiInternetActualite &AActualites)
    : TXiClientServeur(u"TXiInternetRelationActualitePublicEntite"_s), FActualites(AActualites) {
    // The kind of reader is part of the key, so one class can appear several times for a news
    // item, once per kind.
    FIndexPublic = CreerIndex(true, {u"NumeroInternetActualite"_s, u"GenreEntite"_s,
                                     u"NumeroEntite"_s, u"GenreIndividu"_s});
    FIndexGenre = CreerIndex(false, {u"GenreIndividu"_s});
    FIndexActualite = CreerIndex(false, {u"NumeroInternetActualite"_s});
    FIndexEntite = CreerIndex(false, {u"GenreEntite"_s, u"NumeroEntite"_s});
    Referencements().ProposerIndex(*FIndexPublic);
    Referencements().ProposerIndex(*FIndexEntite);
}

void TXiInternetRelationActualitePublicEntite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroInternetActualite"_s}, &FActualites, false);
    // GenreEntite decides which table NumeroEntite points into. The final true goes with 0 being
    // allowed there, unlike the news number above.
    DeclarerReferencementParGenre(InfoType<TypeGenreInternetEntite>(), false, {u"NumeroEntite"_s},
                                  u"GenreEntite"_s, true);
}

TCardinalDynArray
TXiInternetRelationActualitePublicEntite::PublicsDEntite(uint32_t AEntite,
                                                         TypeGenreInternetEntite AGenre) const {
    // Only GenreEntite and NumeroEntite count in this index; the other values are fillers that
    // keep the positions right.
    const TypePublic cle{0, 0, AGenre, AEntite, {}};
    return FIndexEntite->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiInternetRelationActualitePublicEntite::PublicsDActualite(uint32_t AActualite) const {
    return NumerosDeChamp(*FIndexActualite, &TypePublic::NumeroInternetActualite, AActualite);
}

TCardinalDynArray
TXiInternetRelationActualitePublicEntite::EntitesDActualite(uint32_t AActualite,
                                                            TypeGenreInternetEntite AGenre) const {
    TCardinalDynArray r;
    for (const uint32_t n : PublicsDActualite(AActualite))
        if (const TypePublic *p = Get(n); p->GenreEntite == AGenre) r.append(p->NumeroEntite);
    // A class addressed for two kinds of reader has two rows: 12, 12, 5 becomes 5, 12.
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TXiInternetRelationActualitePublicEntite::EntitesDActualitePourGenreIndividu(
    uint32_t AActualite, TypeGenreInternetIndividu AGenre) const {
    TCardinalDynArray r;
    // The entity's kind is not tested, so classes and groups are mixed in the result, and a class
    // 3 and a group 3 come out as a single 3.
    for (const uint32_t n : PublicsDActualite(AActualite))
        if (const TypePublic *p = Get(n); p->GenreIndividu == AGenre) r.append(p->NumeroEntite);
    TrierSansDoublons(r);
    return r;
}

TypeGenresInternetIndividu
TXiInternetRelationActualitePublicEntite::GenresIndividusDActualite(uint32_t AActualite) const {
    TypeGenresInternetIndividu r;
    // Several rows may carry the same kind; the set holds it once, so no cleaning up is needed
    // afterwards.
    for (const uint32_t n : PublicsDActualite(AActualite)) r.Inclure(Get(n)->GenreIndividu);
    return r;
}
