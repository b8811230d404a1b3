/*
 * Answers questions about disciplinary incidents by joining the relation tables with the records
 * they point to. Motives are dossier objects linked to an incident under the kind MD_Incident;
 * MotifsDIncident reads that link, and the other motive questions about an incident build on it,
 * while the searches from a motive to its incidents read the same relation the other way. A
 * pupil's measure is found through the incident's punishments and sanctions, and a pupil's dossier
 * through the protagonist relation. The methods are const and work out each answer anew from the
 * tables.
 */
#include "school/viescolaire/RequetesIncident.h"

#include "school/parametres/ParametresAnnee.h"
#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/Personnel.h"
#include "school/viescolaire/GenreMesureDisciplinaire.h"
#include "school/viescolaire/Incident.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/RelationIncidentProtagoniste.h"
#include "school/viescolaire/RelationIncidentSanction.h"
#include "school/viescolaire/RelationMesureDisciplinaireObjetDossier.h"
#include "school/viescolaire/Sanction.h"

#include <algorithm>
#include <cmath>

namespace {

// AElements[0..AIndiceHaut], within the array.
std::span<const uint32_t> JusquA(std::span<const uint32_t> AElements, int32_t AIndiceHaut) {
    // AIndiceHaut is the last index included, not a count: with 5 elements, 2 gives the first 3,
    // -1 gives an empty span and 9 is cut to all 5.
    return AElements.first(std::min(AElements.size(), size_t(std::max(AIndiceHaut + 1, 0))));
}

} // namespace

TRequetesIncident::TRequetesIncident(TXiSanction &ASanctions, TXiRelationIncidentSanction &AMesures,
                                     TXiRelationIncidentProtagoniste &AProtagonistes,
                                     TXiRelationMesureDisciplinaireObjetDossier &AMotifs,
                                     TXiPunition &APunitions, TXiIncident &AIncidents,
                                     TXiObjetDossier &AObjets, TXiPersonnel &APersonnels,
                                     TXiFonctionPersonnel &AFonctions, TParametresAnnee &AAnnee)
    : FSanctions(ASanctions), FMesures(AMesures), FProtagonistes(AProtagonistes), FMotifs(AMotifs),
      FPunitions(APunitions), FIncidents(AIncidents), FObjets(AObjets), FPersonnels(APersonnels),
      FFonctions(AFonctions), FAnnee(AAnnee) {}

// --- motives ---

TypeEnsembleCardinal TRequetesIncident::MotifsDIncident(uint32_t AIncident) const {
    return FMotifs.ObjetsDossierDeMesure(AIncident, MD_Incident);
}

// Union of the motives of the incidents up to AIndiceHaut; a motive shared by several incidents
// appears once.
TypeEnsembleCardinal TRequetesIncident::MotifsDIncidents(std::span<const uint32_t> AIncidents,
                                                         int32_t AIndiceHaut) const {
    TypeEnsembleCardinal resultat;
    for (const uint32_t n : JusquA(AIncidents, AIndiceHaut)) resultat.Add(MotifsDIncident(n));
    return resultat;
}

TypeListeCardinal TRequetesIncident::MotifsHistorisesDIncident(uint32_t AIncident) const {
    TypeListeCardinal resultat;
    for (const uint32_t n : MotifsDIncident(AIncident).Items())
        if (FObjets.GetHistorique(n)) resultat.Add(n);
    return resultat;
}

TypeEnsembleCardinal TRequetesIncident::IncidentsDeMotifs(std::span<const uint32_t> AObjets,
                                                          int32_t AIndiceHaut) const {
    TypeEnsembleCardinal resultat;
    for (const uint32_t n : JusquA(AObjets, AIndiceHaut))
        resultat.Add(FMotifs.MesuresDObjetDossier(n, MD_Incident));
    return resultat;
}

TypeEnsembleCardinal
TRequetesIncident::IncidentsDeMotifAvecHorsAnnee(uint32_t AObjet,
                                                 TCardinalDynArray &AHorsAnnee) const {
    // Cleared first, so the caller gets only this motive's incidents, even when the array is
    // reused.
    AHorsAnnee.clear();
    // The returned set keeps the incidents outside the year too; AHorsAnnee merely singles them
    // out. The time of day is truncated before the test, so 45000.75 is checked as day 45000.
    const TypeEnsembleCardinal incidents = FMotifs.MesuresDObjetDossier(AObjet, MD_Incident);
    for (const uint32_t n : incidents.Items())
        if (!FAnnee.EstDansAnnee(std::trunc(FIncidents.GetDateHeure(n)))) AHorsAnnee.append(n);
    return incidents;
}

bool TRequetesIncident::UnDesIncidentsAUnMotifADossierObligatoire(
    std::span<const uint32_t> AIncidents, int32_t AIndiceHaut) const {
    const auto incidents = JusquA(AIncidents, AIndiceHaut);
    // Stops at the first incident that qualifies; an empty range gives false.
    return std::any_of(incidents.begin(), incidents.end(), [&](uint32_t AIncident) {
        return IncidentAUnMotifADossierObligatoire(AIncident);
    });
}

bool TRequetesIncident::IncidentAUnMotifADossierObligatoire(uint32_t AIncident) const {
    // Kept in a local because any_of needs both iterators from one and the same array.
    const TCardinalDynArray motifs = MotifsDIncident(AIncident).Items();
    return std::any_of(motifs.begin(), motifs.end(),
                       [&](uint32_t AObjet) { return FObjets.GetDossierObligatoire(AObjet); });
}

bool TRequetesIncident::IncidentAUnMotifPublie(uint32_t AIncident) const {
    const TCardinalDynArray motifs = MotifsDIncident(AIncident).Items();
    return std::any_of(motifs.begin(), motifs.end(),
                       [&](uint32_t AObjet) { return FObjets.GetPublicationWeb(AObjet); });
}

// --- pupils and reporters ---

TypeMesureDIncident TRequetesIncident::MesureDeLEleveDansLIncident(uint32_t AEleve,
                                                                   uint32_t AIncident) const {
    // Returned as it stands when the pupil has neither a punishment nor a sanction in the
    // incident.
    TypeMesureDIncident resultat;
    for (const uint32_t n : FMesures.RessourcesDIncident(AIncident, GRPS_Punition).Items())
        if (FPunitions.GetNumeroEleve(n) == AEleve) {
            resultat = {n, GRPS_Punition};
            break;
        }
    // Runs even when a punishment was found, so a sanction takes precedence: a pupil with
    // punishment 12 and sanction 7 gets {7, GRPS_Sanction}. Swapping the two loops would reverse
    // that.
    for (const uint32_t n : FMesures.RessourcesDIncident(AIncident, GRPS_Sanction).Items())
        if (FSanctions.GetNumeroEleve(n) == AEleve) {
            resultat = {n, GRPS_Sanction};
            break;
        }
    return resultat;
}

// Looks up the pupil's relation as author (GSP_Auteur) only; a pupil involved in another role is
// not matched by it.
uint32_t TRequetesIncident::DossierDeLEleveAuteur(uint32_t AIncident, uint32_t AEleve) const {
    return FProtagonistes.GetNumeroDossier(
        FProtagonistes.RelationDeProtagoniste(AIncident, GIA_Eleve, AEleve, GSP_Auteur));
}

bool TRequetesIncident::EstPersonnelViseur(TypeGenreIndividuAuteur AGenre, uint32_t ANumero) const {
    if (AGenre != GIA_Personnel) return false;
    const TypePersonnel *personnel = FPersonnels.Get(ANumero);
    if (!personnel) return false;
    // Tested before the function: a nonzero NumeroCopieUtilisateur is enough, whatever post the
    // person holds. Otherwise only the two management kinds below qualify.
    if (personnel->NumeroCopieUtilisateur != 0) return true;
    const TypeGenreFonctionPersonnel genre = FFonctions.GenreDeFonction(personnel->NumeroFonction);
    return genre == FP_Direction || genre == FP_DirIzirorar;
}
