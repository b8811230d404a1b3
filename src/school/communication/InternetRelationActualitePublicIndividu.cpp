/*
 * Tracks the individual readers of each news item, with their read and removed flags and whether
 * the row was generated from a class or group. Lookups go through a key of news item, kind and
 * reader number for one row, or through narrower indexes for all the rows of a reader or of a news
 * item. The flag tests and the reader lists are built on those lookups, and a single private
 * method does the filtering for both reader lists.
 */
#include "school/communication/InternetRelationActualitePublicIndividu.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypePublic = TypeInternetRelationActualitePublicIndividu;

TXiInternetRelationActualitePublicIndividu_Base::TXiInternetRelationActualitePublicIndividu_Base(
    TXiClientServeur_ &, TXiClientServeur_ &, TXiInternetActualite &AActualites,
    TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &)
    : TXiClientServeur(u"TXiInternetRelationActualitePublicIndividu"_s), FActualites(AActualites) {
    // The number alone does not identify a reader, so the kind comes into the key: reader 7 of one
    // kind and reader 7 of another may both receive the same news item.
    FIndexPublic =
        CreerIndex(true, {u"NumeroInternetActualite"_s, u"GenreIndividu"_s, u"NumeroIndividu"_s});
    FIndexGenre = CreerIndex(false, {u"GenreIndividu"_s});
    FIndexActualite = CreerIndex(false, {u"NumeroInternetActualite"_s});
    // Finds a reader's rows without knowing the news item, which the unique index cannot do since
    // it begins with that field.
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    Referencements().ProposerIndex(*FIndexPublic);
    Referencements().ProposerIndex(*FIndexIndividu);
}

void TXiInternetRelationActualitePublicIndividu_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroInternetActualite"_s}, &FActualites, false);
    // GenreIndividu selects the table that NumeroIndividu refers to. The last argument is false
    // because a reader is required.
    DeclarerReferencementParGenre(InfoType<TypeGenreInternetIndividu>(), false,
                                  {u"NumeroIndividu"_s}, u"GenreIndividu"_s, false);
}

uint32_t TXiInternetRelationActualitePublicIndividu::NumeroPublic(uint32_t AActualite,
                                                                  TypeGenreInternetIndividu AGenre,
                                                                  uint32_t AIndividu) const {
    // The three flags are not indexed, so their values here do not affect the search: a read row
    // and an unread one are found alike.
    const TypePublic cle{0, AActualite, AGenre, AIndividu, false, false, false};
    return FIndexPublic->NumeroDeCle(&cle);
}

TCardinalDynArray TXiInternetRelationActualitePublicIndividu::PublicsDIndividu(
    uint32_t AIndividu, TypeGenreInternetIndividu AGenre) const {
    const TypePublic cle{0, 0, AGenre, AIndividu, false, false, false};
    return FIndexIndividu->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiInternetRelationActualitePublicIndividu::PublicsDActualite(uint32_t AActualite) const {
    return NumerosDeChamp(*FIndexActualite, &TypePublic::NumeroInternetActualite, AActualite);
}

TypeListeCardinal TXiInternetRelationActualitePublicIndividu::ActualitesDIndividu(
    uint32_t AIndividu, TypeGenreInternetIndividu AGenre) const {
    TypeListeCardinal r;
    // The news table is asked before each addition, so a row whose news item is gone is skipped.
    // The unique index allows one row per news item for this reader, so no number is added twice.
    for (const uint32_t n : PublicsDIndividu(AIndividu, AGenre))
        if (const uint32_t actualite = Get(n)->NumeroInternetActualite;
            FActualites.Existe(actualite))
            r.Add(actualite);
    return r;
}

bool TXiInternetRelationActualitePublicIndividu::EstActualiteLue(
    uint32_t AActualite, uint32_t AIndividu, TypeGenreInternetIndividu AGenre) const {
    // NumeroPublic takes the kind before the reader, the reverse of this method. When no row
    // matches, Get finds nothing and ChampOu falls back to false.
    return ChampOu(Get(NumeroPublic(AActualite, AGenre, AIndividu)), &TypePublic::ActualiteLue);
}

bool TXiInternetRelationActualitePublicIndividu::EstActualiteSupprimee(
    uint32_t AActualite, uint32_t AIndividu, TypeGenreInternetIndividu AGenre) const {
    // Same path as EstActualiteLue, so false means either not removed or not in the public at all.
    return ChampOu(Get(NumeroPublic(AActualite, AGenre, AIndividu)),
                   &TypePublic::ActualiteSupprimee);
}

TypeListeCardinal TXiInternetRelationActualitePublicIndividu::Individus(
    uint32_t AActualite, TypeGenreInternetIndividu AGenre, bool ANominatifsSeuls) const {
    TypeListeCardinal r;
    for (const uint32_t n : PublicsDActualite(AActualite)) {
        const TypePublic *p = Get(n);
        // A generated row is dropped only when named readers alone are wanted. With reader 3
        // chosen by name and reader 8 generated, true gives 3 and false gives 3 and 8.
        if (p->GenreIndividu == AGenre && !(ANominatifsSeuls && p->AutoGenereDeEntite))
            r.Add(p->NumeroIndividu);
    }
    return r;
}

TypeListeCardinal TXiInternetRelationActualitePublicIndividu::IndividusDActualite(
    uint32_t AActualite, TypeGenreInternetIndividu AGenre) const {
    return Individus(AActualite, AGenre, false);
}

TypeListeCardinal TXiInternetRelationActualitePublicIndividu::IndividusNominatifsDActualite(
    uint32_t AActualite, TypeGenreInternetIndividu AGenre) const {
    return Individus(AActualite, AGenre, true);
}
