/*
 * Stores the single persons that belong to distribution lists and answers from either side: the
 * members of a list, or the lists of a person. A person is known by genre and number together,
 * because numbers can repeat between genres. The two indexes order these fields differently, which
 * decides whether a query can select by key or must filter the rows it reads.
 */
#include "school/communication/RelationListeDiffusionIndividu.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

// Only the lists are kept; the six unnamed tables of persons are not used here, as GenreIndividu
// selects the target of the reference.
TXiRelationListeDiffusionIndividu_Base::TXiRelationListeDiffusionIndividu_Base(
    TXiClientServeur_ &, TXiClientServeur_ &, TXiListeDiffusion &AListes, TXiClientServeur_ &,
    TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &)
    : TXiClientServeur(u"TXiRelationListeDiffusionIndividu"_s), FListes(AListes) {
    FIndexListe =
        CreerIndex(true, {u"NumeroListeDiffusion"_s, u"NumeroIndividu"_s, u"GenreIndividu"_s});
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    Referencements().ProposerIndex(*FIndexListe);
    Referencements().ProposerIndex(*FIndexIndividu);
}

void TXiRelationListeDiffusionIndividu_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroListeDiffusion"_s}, &FListes, false);
    DeclarerReferencementParGenre(InfoType<TypeGenreInternetIndividu>(), false,
                                  {u"NumeroIndividu"_s}, u"GenreIndividu"_s, false);
}

uint32_t
TXiRelationListeDiffusionIndividu::NumeroMembreIndividu(uint32_t AListe, uint32_t AIndividu,
                                                        TypeGenreInternetIndividu AGenre) const {
    // The initialisers follow the order of the record, genre before person, not the order of the
    // parameters or of the index.
    const TypeRelationListeDiffusionIndividu cle{0, AListe, AGenre, AIndividu};
    return FIndexListe->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationListeDiffusionIndividu::MembresDeIndividu(uint32_t AIndividu,
                                                     TypeGenreInternetIndividu AGenre) const {
    const TypeRelationListeDiffusionIndividu cle{0, 0, AGenre, AIndividu};
    return FIndexIndividu->NumerosDeCle(&cle);
}

TCardinalDynArray TXiRelationListeDiffusionIndividu::MembresIndividuDeListe(uint32_t AListe) const {
    return NumerosDeChamp(*FIndexListe, &TypeRelationListeDiffusionIndividu::NumeroListeDiffusion,
                          AListe, 1);
}

TCardinalDynArray
TXiRelationListeDiffusionIndividu::ListesDeIndividu(uint32_t AIndividu,
                                                    TypeGenreInternetIndividu AGenre) const {
    TCardinalDynArray r;
    for (const uint32_t n : MembresDeIndividu(AIndividu, AGenre))
        r.append(Get(n)->NumeroListeDiffusion);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TXiRelationListeDiffusionIndividu::IndividusDeListe(uint32_t AListe,
                                                    TypeGenreInternetIndividu AGenre) const {
    TCardinalDynArray r;
    // The index places the person before the genre, so list and genre are no leading key: all the
    // list's rows are read and filtered. If person 7 is in the list under two genres, two rows are
    // read and one is kept.
    for (const uint32_t n : MembresIndividuDeListe(AListe))
        if (const TypeRelationListeDiffusionIndividu *m = Get(n); m->GenreIndividu == AGenre)
            r.append(m->NumeroIndividu);
    TrierSansDoublons(r);
    return r;
}
