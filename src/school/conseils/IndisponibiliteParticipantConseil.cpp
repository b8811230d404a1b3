/*
 * Records when students, staff, teachers or guardians cannot attend the councils of a session, and
 * works out the places they miss. A participant is known by genre and number together, since a
 * number alone does not say which table it belongs to. Lookups build a partial key with Cle and
 * search one of two indexes, and AjouterPlaces turns the rows found into places.
 */
#include "school/conseils/IndisponibiliteParticipantConseil.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

using TypeIndispo = TypeIndisponibiliteParticipantConseil;

namespace {

// Fills only the fields that identify a participant in a session. PlaceFin stays 0, so a search on
// the four-field index must be limited to its first three fields.
TypeIndispo Cle(uint32_t ASession, TypeParticipantConseil AGenre, uint32_t AParticipant) {
    TypeIndispo r{};
    r.NumeroSession = ASession;
    r.GenreParticipant = AGenre;
    r.NumeroParticipant = AParticipant;
    return r;
}

// The row's places within the session's; answers how many.
int32_t AjouterPlaces(const TypeIndispo &AIndispo, TypeEnsembleCardinal &APlaces) {
    // The cap drops places past the session's last one. It also bounds the loop: with PlaceFin at
    // the largest uint32_t, p <= fin would hold for every p.
    const uint32_t fin = std::min(AIndispo.PlaceFin, NombrePlacesSessionConseil - 1);
    int32_t nombre = 0;
    // Places 3 to 5 add three places and answer 3. When PlaceDebut is greater than fin the loop
    // never runs and the answer is 0.
    for (uint32_t p = AIndispo.PlaceDebut; p <= fin; ++p, ++nombre) APlaces.Add(p);
    return nombre;
}

} // namespace

TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base(
    TXiEleve &AEleves, TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
    TXiResponsable &AResponsables, TXiSessionConseil &ASessions)
    : TXiClientServeur(u"TXiIndisponibiliteParticipantConseil"_s), FEleves(AEleves),
      FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FResponsables(AResponsables),
      FSessions(ASessions) {
    FIndexSessionParticipantFin = CreerIndex(
        false, {u"NumeroSession"_s, u"GenreParticipant"_s, u"NumeroParticipant"_s, u"PlaceFin"_s});
    // Leaves the session out, which lets a participant's rows be found across all sessions.
    FIndexParticipant = CreerIndex(false, {u"GenreParticipant"_s, u"NumeroParticipant"_s});
}

void TXiIndisponibiliteParticipantConseil_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroSession"_s}, &FSessions, false);
    // The table that NumeroParticipant points into depends on the row's GenreParticipant.
    DeclarerReferencementParGenre(InfoType<TypeParticipantConseil>(), false,
                                  {u"NumeroParticipant"_s}, u"GenreParticipant"_s, false);
}

TCardinalDynArray
TXiIndisponibiliteParticipantConseil::IndisposDuParticipant(TypeParticipantConseil AGenre,
                                                            uint32_t AParticipant) const {
    // The session given here is ignored, as this index does not contain it.
    const TypeIndispo cle = Cle(0, AGenre, AParticipant);
    return FIndexParticipant->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiIndisponibiliteParticipantConseil::IndisposDeLaSession(uint32_t ASession) const {
    return NumerosDeChamp(*FIndexSessionParticipantFin, &TypeIndispo::NumeroSession, ASession, 1);
}

TypeListeCardinal TXiIndisponibiliteParticipantConseil::IndisposDuParticipantDansLaSession(
    uint32_t AParticipant, TypeParticipantConseil AGenre, uint32_t ASession) const {
    const TypeIndispo cle = Cle(ASession, AGenre, AParticipant);
    // Session 0 switches to the index without a session. Otherwise the first three fields select
    // the rows, which come in order of PlaceFin.
    const TCardinalDynArray n = ASession == 0 ? FIndexParticipant->NumerosDeCle(&cle)
                                              : FIndexSessionParticipantFin->NumerosDeCle(&cle, 3);
    return TypeListeCardinal(std::span<const uint32_t>(n.data(), n.size()));
}

uint32_t TXiIndisponibiliteParticipantConseil::PremiereIndispoDe(uint32_t AParticipant,
                                                                 TypeParticipantConseil AGenre,
                                                                 uint32_t ASession) const {
    // Session 0 has no special meaning here, unlike in IndisposDuParticipantDansLaSession: it is
    // searched as an ordinary key value.
    const TypeIndispo cle = Cle(ASession, AGenre, AParticipant);
    return FIndexSessionParticipantFin->NumeroDeCle(&cle, 3);
}

TypeEnsembleCardinal
TXiIndisponibiliteParticipantConseil::PlacesDeLIndispo(uint32_t AIndispo) const {
    TypeEnsembleCardinal r;
    if (const TypeIndispo *i = Get(AIndispo)) AjouterPlaces(*i, r);
    return r;
}

TypeEnsembleCardinal
TXiIndisponibiliteParticipantConseil::PlacesIndisponibles(uint32_t ASession, uint32_t AParticipant,
                                                          TypeParticipantConseil AGenre,
                                                          int32_t &ANombre) const {
    ANombre = 0;
    TypeEnsembleCardinal r;
    const TypeIndispo cle = Cle(ASession, AGenre, AParticipant);
    // Rows 2 to 4 and 4 to 6 give the set 2 to 6, five places, but ANombre is 6 because place 4 is
    // counted in both.
    for (const uint32_t n : FIndexSessionParticipantFin->NumerosDeCle(&cle, 3)) {
        ANombre += AjouterPlaces(GetExistant(n), r);
    }
    return r;
}
