/*
 * Stores the times that bound the places of a council session's days and finds them by session,
 * place and position. The two getters go through HoraireDe, which searches the unique index for a
 * row number, then read that row or fall back when the number is 0.
 */
#include "school/conseils/HoraireSession.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeHoraire = TypeHoraireSession;

TXiHoraireSession_Base::TXiHoraireSession_Base(TXiSessionConseil &ASessions)
    : TXiClientServeur(u"TXiHoraireSession"_s), FSessions(ASessions) {
    // Unique, so a session has at most one time for a given place and position. NumeroSession
    // comes first because HorairesDeLaSession searches on that leading field alone.
    FIndexSessionPlacePosition =
        CreerIndex(true, {u"NumeroSession"_s, u"PlaceDansJour"_s, u"PositionPlage"_s});
}

void TXiHoraireSession_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroSession"_s}, &FSessions, false);
}

void TXiHoraireSession::ValeursParDefautDe(TypeHoraire &ARecord) const {
    TXiHoraireSession_Base::ValeursParDefautDe(ARecord);
    // Default values show the time on both outputs, whereas GetAffichageHeure answers false when
    // there is no row at all.
    ARecord.AffichageHeure = {true, true};
}

TCardinalDynArray TXiHoraireSession::HorairesDeLaSession(uint32_t ASession) const {
    return NumerosDeChamp(*FIndexSessionPlacePosition, &TypeHoraire::NumeroSession, ASession, 1);
}

uint32_t TXiHoraireSession::HoraireDe(uint32_t ASession, uint32_t APlaceDansJour,
                                      TypePositionPlage APosition) const {
    // The search compares the three index fields only; the others stay zero.
    TypeHoraire cle{};
    cle.NumeroSession = ASession;
    cle.PlaceDansJour = APlaceDansJour;
    cle.PositionPlage = APosition;
    return FIndexSessionPlacePosition->NumeroDeCle(&cle);
}

TDateTime TXiHoraireSession::GetHoraire(uint32_t ASession, uint32_t APlaceDansJour,
                                        TypePositionPlage APosition) const {
    return ChampOu(Get(HoraireDe(ASession, APlaceDansJour, APosition)), &TypeHoraire::Horaire);
}

bool TXiHoraireSession::GetAffichageHeure(uint32_t ASession, uint32_t APlaceDansJour,
                                          TypePositionPlage APosition, TypeSortie ASortie) const {
    const TypeHoraire *h = Get(HoraireDe(ASession, APlaceDansJour, APosition));
    // The size test must come before the access: an output beyond the stored flags then reads as
    // not shown.
    return h && size_t(ASortie) < h->AffichageHeure.size() && h->AffichageHeure[ASortie];
}
