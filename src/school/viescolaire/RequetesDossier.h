#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TParametresAnnee;
class TXiDossier;
class TXiObjetDossier;
class TXiRelationMesureDisciplinaireObjetDossier;

// The objects of a pupil file and the pupil files of an object. No cache.
class TRequetesDossier : public TRequetesViVUR {
    TAV_CLASSE(TRequetesDossier, TRequetesViVUR)
public:
    TRequetesDossier(TParametresAnnee &AAnnee, TXiDossier &ADossiers, TXiObjetDossier &AObjets,
                     TXiRelationMesureDisciplinaireObjetDossier &ARelations);

    TypeEnsembleCardinal ObjetsDeDossier(uint32_t ADossier) const;
    // The objects no longer offered, in link order.
    TypeListeCardinal ObjetsHistoriquesDeDossier(uint32_t ADossier) const;
    TypeEnsembleCardinal DossiersDObjet(uint32_t AObjet) const;
    // DossiersDObjet; AHorsAnnee receives, ascending, those dated outside the school year.
    TypeEnsembleCardinal DossiersDObjetHorsAnnee(uint32_t AObjet,
                                                 TypeListeCardinal &AHorsAnnee) const;

private:
    TParametresAnnee &FAnnee;
    TXiDossier &FDossiers;
    TXiObjetDossier &FObjets;
    TXiRelationMesureDisciplinaireObjetDossier &FRelations;
};
