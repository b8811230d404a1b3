/*
 * Turns a stored session time into display text. The place-based methods first ask FHoraires for
 * the row number of a session, place and position, then pass through StrHoraire, which holds the
 * tests that lead to an empty string.
 */
#include "queries/conseils/RequetesVisuHoraireSession.h"

QString TRequetesVisuHoraireSession::StrHoraire(uint32_t AHoraire, bool AParAffichage,
                                                TypeSortie ASortie) const {
    // ASortie is read only when AParAffichage is true, and the row is checked before its fields.
    const TypeHoraireSession *h = FHoraires.Get(AHoraire);
    if (!h || h->Horaire == 0.0) return QString();
    if (AParAffichage && !h->AffichageHeure[ASortie]) return QString();
    return StrHeure(h->Horaire);
}

QString TRequetesVisuHoraireSession::StrHoraireDePlace(uint32_t ASession, uint32_t APlaceDansJour,
                                                       TypePositionPlage APosition) const {
    return StrHoraire(FHoraires.HoraireDe(ASession, APlaceDansJour, APosition));
}

QString TRequetesVisuHoraireSession::StrHoraireDePlaceAffiche(uint32_t ASession,
                                                              uint32_t APlaceDansJour,
                                                              TypePositionPlage APosition) const {
    return StrHoraire(FHoraires.HoraireDe(ASession, APlaceDansJour, APosition), true, Ecran);
}
