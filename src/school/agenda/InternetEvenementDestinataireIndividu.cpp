/*
 * Stores the rows that address an event to one person, and finds them from the event or from the
 * person. A person is identified by kind and number together, so both go into each index and each
 * person lookup. The published-events query builds on the person lookup, then asks the events
 * table held in FEvenements which of those events are published.
 */
#include "school/agenda/InternetEvenementDestinataireIndividu.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiInternetEvenementDestinataireIndividu_Base::TXiInternetEvenementDestinataireIndividu_Base(
    TXiClientServeur_ &, TXiClientServeur_ &, TXiInternetEvenement &AEvenements,
    TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &, TXiClientServeur_ &)
    : TXiClientServeur(u"TXiInternetEvenementDestinataireIndividu"_s), FEvenements(AEvenements) {
    // Unique, so an event has at most one row for a given person of a given kind.
    FIndexEvenement =
        CreerIndex(true, {u"NumeroEvenement"_s, u"GenreIndividu"_s, u"NumeroIndividu"_s});
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    Referencements().ProposerIndex(*FIndexEvenement);
    Referencements().ProposerIndex(*FIndexIndividu);
}

void TXiInternetEvenementDestinataireIndividu_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The final false goes with the fields the record marks as required.
    DeclarerReferencement({u"NumeroEvenement"_s}, &FEvenements, false);
    DeclarerReferencementParGenre(InfoType<TypeGenreInternetIndividu>(), false,
                                  {u"NumeroIndividu"_s}, u"GenreIndividu"_s, false);
}

TCardinalDynArray TXiInternetEvenementDestinataireIndividu::DestinatairesIndividusDEvenement(
    uint32_t AEvenement) const {
    return NumerosDeChamp(*FIndexEvenement,
                          &TypeInternetEvenementDestinataireIndividu::NumeroEvenement, AEvenement,
                          1);
}

TCardinalDynArray TXiInternetEvenementDestinataireIndividu::DestinationsDIndividu(
    uint32_t AIndividu, TypeGenreInternetIndividu AGenre) const {
    // Only the two columns of FIndexIndividu need values; the other fields stay zero and play no
    // part in the match.
    TypeInternetEvenementDestinataireIndividu cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return FIndexIndividu->NumerosDeCle(&cle);
}

TCardinalDynArray TXiInternetEvenementDestinataireIndividu::EvenementsPubliesPourIndividu(
    uint32_t AIndividu, TypeGenreInternetIndividu AGenre) const {
    TCardinalDynArray r;
    for (const uint32_t n : DestinationsDIndividu(AIndividu, AGenre))
        if (const uint32_t evenement = Get(n)->NumeroEvenement; FEvenements.EstPublie(evenement))
            r.append(evenement);
    // FIndexIndividu does not hold the event number, so the ascending order comes from this sort.
    TrierSansDoublons(r);
    return r;
}
