#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/EnsembleDateTime.h"
#include "school/types/GenreRessource.h"

#include <cstdint>
#include <span>

class TParametresAnnee;
class TRequetesDatesCycles;
class TRequetesDevoir;
class TRequetesEleve;
class TRequetesServiceNotation;
class TXiNoteDEleve;
class TXiRelationGroupeComposante;
class TXiService;
class TXrEverer;

// When a pupil was marked in the services of a class, a group or a class part: windows bound
// a pupil's marks with these dates when he changed class, group or part during the year.
// A mark's date is its homework's; periods include both ends. The date answers count real
// marks only (the absent and not-marked codes move nothing): the latest forms answer 0.0
// when nothing qualifies, the earliest forms DateFinOuverte. Reads only.
class TRequetesNotation : public TRequetesViVUR {
    TAV_CLASSE(TRequetesNotation, TRequetesViVUR)
public:
    TRequetesNotation(TParametresAnnee &AAnnee, TXrEverer &ADevoirs, TXiNoteDEleve &ANotes,
                      TXiService &AServices, TXiRelationGroupeComposante &AComposantes,
                      TRequetesServiceNotation &ARequetesServiceNotation,
                      TRequetesEleve &ARequetesEleve, TRequetesDatesCycles &ARequetesDatesCycles,
                      TRequetesDevoir &ARequetesDevoir)
        : FAnnee(AAnnee), FDevoirs(ADevoirs), FNotes(ANotes), FServices(AServices),
          FComposantes(AComposantes), FRequetesServiceNotation(ARequetesServiceNotation),
          FRequetesEleve(ARequetesEleve), FRequetesDatesCycles(ARequetesDatesCycles),
          FRequetesDevoir(ARequetesDevoir) {}

    // --- by the homework's own service ---
    // Over every service of the groups, class parts included.
    TDateTime DerniereDateNoteDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                          TDateTime ADebut, TDateTime AFin) const;
    TDateTime PremiereDateNoteDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                          TDateTime ADebut, TDateTime AFin) const;
    // Over the groups that list the part among their components.
    TDateTime DerniereDateNoteDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                         TDateTime AFin) const;
    TDateTime PremiereDateNoteDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                         TDateTime AFin) const;
    // The class's services, then the groups the pupil belonged to while in the class.
    TDateTime DerniereDateNoteDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                         TDateTime AFin) const;
    TDateTime PremiereDateNoteDansClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                         TDateTime AFin) const;
    // A group stands for every group sharing one of its components; a genre other than
    // group, class or part answers 0.0 (DateFinOuverte).
    TDateTime DerniereDateNote(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                               TDateTime ADebut, TDateTime AFin) const;
    TDateTime PremiereDateNote(uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre,
                               TDateTime ADebut, TDateTime AFin) const;

    // --- marks inside or outside resources ---
    // The pupil's marks of the period whose service's group (genre group) or class (genre
    // class) is one of AResources (is none of them); parts stand for the groups that list
    // them. With AParServiceDeNotation a class mark is judged by the service it counts in.
    // Other genres: empty.
    TypeEnsembleCardinal NotesDeLEleveDans(uint32_t AEleve, TypeGenreRessource AGenre,
                                           std::span<const uint32_t> ARessources, TDateTime ADebut,
                                           TDateTime AFin, bool AParServiceDeNotation) const;
    TypeEnsembleCardinal NotesDeLEleveHors(uint32_t AEleve, TypeGenreRessource AGenre,
                                           std::span<const uint32_t> ARessources, TDateTime ADebut,
                                           TDateTime AFin, bool AParServiceDeNotation) const;
    // Without the absent and not-marked codes.
    TypeEnsembleCardinal NotesChiffreesDeLEleveDans(uint32_t AEleve, TypeGenreRessource AGenre,
                                                    std::span<const uint32_t> ARessources,
                                                    TDateTime ADebut, TDateTime AFin,
                                                    bool AParServiceDeNotation) const;
    TDateTime DerniereDateNoteHors(uint32_t AEleve, std::span<const uint32_t> ARessources,
                                   TypeGenreRessource AGenre, TDateTime ADebut,
                                   TDateTime AFin) const;
    TDateTime PremiereDateNoteHorsClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                         TDateTime AFin) const;
    // The service a mark counts in is neither one of the groups' nor the class's own.
    TDateTime DerniereDateNoteHorsClasseEtGroupes(uint32_t AEleve, uint32_t AClasse,
                                                  std::span<const uint32_t> AGroupes,
                                                  TDateTime ADebut, TDateTime AFin) const;

    // --- homework ---
    // In the order of the pupil's marks.
    TCardinalDynArray DevoirsNotesDeLEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    TCardinalDynArray DevoirsDesNotesDansGroupes(uint32_t AEleve,
                                                 std::span<const uint32_t> AGroupes,
                                                 TDateTime ADebut, TDateTime AFin,
                                                 bool AAvecNotesSpeciales) const;

    // --- by the service a mark counts in ---
    TDateTime DerniereDateNoteDeGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                        TDateTime ADebut, TDateTime AFin) const;
    TypeEnsembleDateTime DatesNotesDeGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                             TDateTime ADebut, TDateTime AFin) const;
    // Week by week over the domain.
    TDateTime DerniereDateNoteDeGroupeSurDomaine(uint32_t AEleve, uint32_t AGroupe,
                                                 TypeDomaine ADomaine) const;
    bool ANoteDeGroupeSurDomaine(uint32_t AEleve, uint32_t AGroupe, TypeDomaine ADomaine) const {
        return DerniereDateNoteDeGroupeSurDomaine(AEleve, AGroupe, ADomaine) > 0.0;
    }
    // Only while the pupil belongs to the part.
    TDateTime DerniereDateNoteDePartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                       TDateTime AFin) const;
    TDateTime DerniereDateNoteDesParties(uint32_t AEleve, std::span<const uint32_t> AParties,
                                         TDateTime ADebut, TDateTime AFin) const;
    TDateTime DerniereDateNoteDePartieSurDomaine(uint32_t AEleve, uint32_t APartie,
                                                 TypeDomaine ADomaine) const;
    bool ANoteDePartieSurDomaine(uint32_t AEleve, uint32_t APartie, TypeDomaine ADomaine) const {
        return DerniereDateNoteDePartieSurDomaine(AEleve, APartie, ADomaine) > 0.0;
    }

    // A subject service of a class that has no homework for the pupil (true too when he does
    // not follow it); false for anything else.
    bool EstServiceSansDevoirPourEleve(uint32_t AService, uint32_t AEleve) const;

private:
    TCardinalDynArray GroupesDePartie(uint32_t APartie) const;
    TDateTime DateDansServices(uint32_t AEleve, std::span<const uint32_t> AServices,
                               TDateTime ADebut, TDateTime AFin, bool ADerniere) const;
    TDateTime DateDansGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes, TDateTime ADebut,
                              TDateTime AFin, bool ADerniere) const;
    TypeEnsembleCardinal NotesDeLEleve(uint32_t AEleve, TypeGenreRessource AGenre,
                                       std::span<const uint32_t> ARessources, TDateTime ADebut,
                                       TDateTime AFin, bool AParServiceDeNotation,
                                       bool ADans) const;
    // Calls AAjouter with the date of each real mark of the period whose counting service
    // belongs to one of the groups.
    template <class F>
    void ParcourirNotesDeGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                 TDateTime ADebut, TDateTime AFin, F AAjouter) const;

    TParametresAnnee &FAnnee;
    TXrEverer &FDevoirs;
    TXiNoteDEleve &FNotes;
    TXiService &FServices;
    TXiRelationGroupeComposante &FComposantes;
    TRequetesServiceNotation &FRequetesServiceNotation;
    TRequetesEleve &FRequetesEleve;
    TRequetesDatesCycles &FRequetesDatesCycles;
    TRequetesDevoir &FRequetesDevoir;
};
