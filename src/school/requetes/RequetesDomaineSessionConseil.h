#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/ListeCardinal.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TParametresAnnee;
class TRequetesDatesCycles;
class TXiSessionConseil;

// The weeks of council sessions.
class TRequetesDomaineSessionConseil : public TRequetesViVUR {
    TAV_CLASSE(TRequetesDomaineSessionConseil, TRequetesViVUR)
public:
    TRequetesDomaineSessionConseil(TXiSessionConseil &ASessions, TParametresAnnee &AAnnee,
                                   TRequetesDatesCycles &ADatesCycles);

    // The weeks from DateDebut to DateFin; raises EExceptionArticleInexistant for an unknown
    // session.
    TypeDomaine DomaineDeLaSession(uint32_t ASession);
    // Ascending.
    TypeListeCardinal SessionsSurDomaine(TypeDomaine ADomaine);

private:
    TXiSessionConseil &FSessions;
    TParametresAnnee &FAnnee;
    TRequetesDatesCycles &FDatesCycles;
};
