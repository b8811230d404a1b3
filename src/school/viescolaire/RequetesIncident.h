#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/base/RequetesXi.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/viescolaire/GenreRessourcePunitionSanction.h"

#include <cstdint>
#include <span>

class TParametresAnnee;
class TXiFonctionPersonnel;
class TXiIncident;
class TXiObjetDossier;
class TXiPersonnel;
class TXiPunition;
class TXiRelationIncidentProtagoniste;
class TXiRelationIncidentSanction;
class TXiRelationMesureDisciplinaireObjetDossier;
class TXiSanction;

// The measure that answers an incident for a pupil: a punishment or a sanction.
struct TypeMesureDIncident {
    uint32_t Numero = 0;
    TypeGenreRessourcePunitionSanction Genre = GRPS_Punition;
    friend bool operator==(const TypeMesureDIncident &, const TypeMesureDIncident &) = default;
};

// The motives of incidents and the incidents of a motive, the measure that answers an
// incident for a pupil, the dossier of a pupil author, and whether an individual's reports
// count as seen. Arrays are read from index 0 to the high index given. Absent rows answer 0,
// false or empty.
class TRequetesIncident : public TRequetesXi {
    TAV_CLASSE(TRequetesIncident, TRequetesXi)
public:
    TRequetesIncident(TXiSanction &ASanctions, TXiRelationIncidentSanction &AMesures,
                      TXiRelationIncidentProtagoniste &AProtagonistes,
                      TXiRelationMesureDisciplinaireObjetDossier &AMotifs, TXiPunition &APunitions,
                      TXiIncident &AIncidents, TXiObjetDossier &AObjets, TXiPersonnel &APersonnels,
                      TXiFonctionPersonnel &AFonctions, TParametresAnnee &AAnnee);

    // --- motives ---
    TypeEnsembleCardinal MotifsDIncident(uint32_t AIncident) const;
    TypeEnsembleCardinal MotifsDIncidents(std::span<const uint32_t> AIncidents,
                                          int32_t AIndiceHaut) const;
    TypeListeCardinal MotifsHistorisesDIncident(uint32_t AIncident) const;
    TypeEnsembleCardinal IncidentsDeMotifs(std::span<const uint32_t> AObjets,
                                           int32_t AIndiceHaut) const;
    // AHorsAnnee receives, in set order, those whose day is outside the school year.
    TypeEnsembleCardinal IncidentsDeMotifAvecHorsAnnee(uint32_t AObjet,
                                                       TCardinalDynArray &AHorsAnnee) const;
    bool UnDesIncidentsAUnMotifADossierObligatoire(std::span<const uint32_t> AIncidents,
                                                   int32_t AIndiceHaut) const;
    bool IncidentAUnMotifADossierObligatoire(uint32_t AIncident) const;
    bool IncidentAUnMotifPublie(uint32_t AIncident) const;

    // --- pupils and reporters ---
    // The pupil's first punishment for the incident, overridden by his first sanction for
    // it: the sanction wins. (0, GRPS_Punition) when neither.
    TypeMesureDIncident MesureDeLEleveDansLIncident(uint32_t AEleve, uint32_t AIncident) const;
    // The dossier of the pupil's author row in the incident; 0 when none.
    uint32_t DossierDeLEleveAuteur(uint32_t AIncident, uint32_t AEleve) const;
    // A staff member linked to a user or of a management function; never anyone else.
    bool EstPersonnelViseur(TypeGenreIndividuAuteur AGenre, uint32_t ANumero) const;

private:
    TXiSanction &FSanctions;
    TXiRelationIncidentSanction &FMesures;
    TXiRelationIncidentProtagoniste &FProtagonistes;
    TXiRelationMesureDisciplinaireObjetDossier &FMotifs;
    TXiPunition &FPunitions;
    TXiIncident &FIncidents;
    TXiObjetDossier &FObjets;
    TXiPersonnel &FPersonnels;
    TXiFonctionPersonnel &FFonctions;
    TParametresAnnee &FAnnee;
};
