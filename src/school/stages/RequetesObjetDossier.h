#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TParametresAnnee;
class TRequetesConvocationDirIzirorar;
class TRequetesDossier;
class TRequetesIncident;
class TRequetesPunition;
class TRequetesSanction;
class TRequetesSuiviStage;
class TXiObjetDossier;

// Whether a dossier object is still used, and by which kinds of record. Reads only.
class TRequetesObjetDossier : public TRequetesViVUR {
    TAV_CLASSE(TRequetesObjetDossier, TRequetesViVUR)
public:
    // The kinds of record using an object within the school year.
    static constexpr int32_t UtiliseParDossiers = 1;
    static constexpr int32_t UtiliseParIncidents = 2;
    static constexpr int32_t UtiliseParPunitions = 4;
    static constexpr int32_t UtiliseParSanctions = 8;
    static constexpr int32_t UtiliseParSuivisStage = 16;
    static constexpr int32_t UtiliseParConvocations = 32;

    TRequetesObjetDossier(TParametresAnnee &AAnnee, TXiObjetDossier &AObjets,
                          TRequetesIncident &AIncidents, TRequetesDossier &ADossiers,
                          TRequetesPunition &APunitions, TRequetesSanction &ASanctions,
                          TRequetesSuiviStage &ASuivisStage,
                          TRequetesConvocationDirIzirorar &AConvocations)
        : FAnnee(AAnnee), FObjets(AObjets), FIncidents(AIncidents), FDossiers(ADossiers),
          FPunitions(APunitions), FSanctions(ASanctions), FSuivisStage(ASuivisStage),
          FConvocations(AConvocations) {}

    // AEtat: 1 not used at all, 2 used only outside the school year, 0 in use or not
    // deletable (a predefined object). AUtilisations: with AEtat 0, the kinds using it within
    // the year (UtilisePar…); 0 otherwise. A missing object raises
    // EExceptionArticleInexistant.
    void EtatUtilisationObjetDossier(uint32_t AObjet, int32_t &AEtat, int32_t &AUtilisations) const;

private:
    TParametresAnnee &FAnnee;
    TXiObjetDossier &FObjets;
    TRequetesIncident &FIncidents;
    TRequetesDossier &FDossiers;
    TRequetesPunition &FPunitions;
    TRequetesSanction &FSanctions;
    TRequetesSuiviStage &FSuivisStage;
    TRequetesConvocationDirIzirorar &FConvocations;
};
