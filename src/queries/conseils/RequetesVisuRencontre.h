#pragma once

#include "school/requetes/RequetesViVUR.h"
#include "school/types/OutilDuree.h"

#include <QString>

#include <cstdint>

class TRequetesVisuProfesseur;
class TRequetesVisuResponsable;
class TXiRelationRencontreResponsable;
class TXiRencontre;
class TXiSessionRencontre;

// The texts of parent-teacher meeting sessions and of their meetings.
class TRequetesVisuRencontre : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuRencontre, TRequetesViVUR)
public:
    TRequetesVisuRencontre(TXiRencontre &ARencontres, TXiSessionRencontre &ASessions,
                           TXiRelationRencontreResponsable &AResponsables,
                           TRequetesVisuProfesseur &AVisuProfesseur,
                           TRequetesVisuResponsable &AVisuResponsable)
        : FRencontres(ARencontres), FSessions(ASessions), FResponsables(AResponsables),
          FVisuProfesseur(AVisuProfesseur), FVisuResponsable(AVisuResponsable) {}

    // Trimmed.
    QString StrLibelleSession(uint32_t ASession) const;
    // With the pattern, or the locale's short date without one; raises
    // EExceptionArticleInexistant for a session that does not exist.
    QString StrDateSession(uint32_t ASession, const QString &AFormat) const;
    // The start, or the end (start plus length), in hours and minutes.
    QString StrHeureSession(uint32_t ASession, bool ADebut, IOutilDuree &AOutil) const;
    // In the duration format the user chose.
    QString StrDureeSession(uint32_t ASession, IOutilDuree &AOutil) const;
    // Why no session is shown; "" when the session exists.
    QString StrMessageSession(uint32_t ASession) const;
    // "%d mn"; "" for a length of 0 or a meeting that does not exist.
    QString StrDureeRencontre(uint32_t ARencontre) const;
    // The teacher, then " - " and each parent (civility and name).
    QString StrParticipantsRencontre(uint32_t ARencontre) const;

private:
    TXiRencontre &FRencontres;
    TXiSessionRencontre &FSessions;
    TXiRelationRencontreResponsable &FResponsables;
    TRequetesVisuProfesseur &FVisuProfesseur;
    TRequetesVisuResponsable &FVisuResponsable;
};
