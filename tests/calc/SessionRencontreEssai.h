#pragma once

// The meeting solver tests' set-up: a session of the test base at given places with given
// gaps, and an unavailability row over a range of places.

#include "school/agenda/RencontresEssai.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/agenda/IndisponibiliteRencontre.h"

#include <QString>

#include <cstdint>

struct TypeSessionEssai {
    uint32_t Debut = 1020;
    uint32_t Duree = 120;
    uint32_t EcartProfesseurs = 0;
    uint32_t EcartResponsables = 0;
};

// Labels are unique in the table: each session gets the next number.
inline uint32_t CreerSessionEssai(TBaseEcoleEssai &ABase, const TypeSessionEssai &ASession) {
    static int32_t numero = 0;
    TypeSessionRencontre s;
    ABase.XiSessionRencontre->ValeursParDefautDe(s);
    s.Libelle = QStringLiteral("Réunion ") + QString::number(++numero);
    s.Jour = JourEssai(2021, 11, 10);
    s.DebutSession = ASession.Debut;
    s.Duree = ASession.Duree;
    s.DureeInterRencontresProfesseurs = ASession.EcartProfesseurs;
    s.DureeInterRencontresResponsables = ASession.EcartResponsables;
    return ABase.XiSessionRencontre->Creer(s);
}

// The places ADebut to AFin, both included, unavailable.
inline uint32_t CreerIndisponibiliteEssai(TBaseEcoleEssai &ABase, uint32_t ASession,
                                          TypeGenreRencontre AGenre, uint32_t AElement,
                                          uint32_t ADebut, uint32_t AFin) {
    TypeDisponibiliteRencontre d{};
    d.NumeroSessionRencontre = ASession;
    d.NumeroElement = AElement;
    d.GenreElement = AGenre;
    for (uint32_t p = ADebut; p <= AFin; ++p) FixerPlaceIndisponible(true, d.Indisponibilites, p);
    return ABase.XiDisponibiliteRencontre->Creer(d);
}
