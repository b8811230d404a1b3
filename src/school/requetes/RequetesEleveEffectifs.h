#pragma once

#include "school/requetes/RequetesEleveRessources.h"
#include "school/types/GenrePeuplitude.h"

// The pupil queries' pupils of a class, a part, a group or any of them. A group has no
// membership of its own: its pupils are those of its components, resolved on every call.
class TRequetesEleveEffectifs : public TRequetesEleveRessources {
    TAV_CLASSE(TRequetesEleveEffectifs, TRequetesEleveRessources)
public:
    using TRequetesEleveRessources::TRequetesEleveRessources;

    // Classes. With APresenceComplete, only the pupils in the class on every day of the period.
    TCardinalDynArray ElevesDeClasseEntreDates(uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                               bool APresenceComplete) const;
    TCardinalDynArray ElevesDeClasseALaDate(uint32_t AClasse, TDateTime ADate) const {
        return ElevesDeClasseEntreDates(AClasse, ADate, ADate, false);
    }
    // Empty for a missing period.
    TCardinalDynArray ElevesDeClasseSurPeriodeNotation(uint32_t AClasse, uint32_t APeriode) const;
    int32_t NombreElevesDeClasseEntreDates(uint32_t AClasse, TDateTime ADebut,
                                           TDateTime AFin) const {
        return int32_t(ElevesDeClasseEntreDates(AClasse, ADebut, AFin, false).size());
    }
    bool ClasseAElevesEntreDates(uint32_t AClasse, TDateTime ADebut, TDateTime AFin) const {
        return !ElevesDeClasseEntreDates(AClasse, ADebut, AFin, false).isEmpty();
    }
    TCardinalDynArray ElevesDeClasseSurDomaine(uint32_t AClasse, TypeDomaine ADomaine) const;
    // Those whose class at the date, within the domain, is this one.
    TCardinalDynArray ElevesDeClasseSurDomaineALaDate(uint32_t AClasse, TypeDomaine ADomaine,
                                                      TDateTime ADate,
                                                      bool ARamenerDansScolarite) const;
    TCardinalDynArray ElevesDeClasseSurDomaineADateOuSuivante(uint32_t AClasse,
                                                              TypeDomaine ADomaine,
                                                              TDateTime ADate) const;
    // A pupil who left the class for another within the period is not listed.
    TCardinalDynArray ElevesDontDerniereClasseEntreDates(uint32_t AClasse, TDateTime ADebut,
                                                         TDateTime AFin) const;
    // With ASeulementPresents, without those who have left the establishment by today.
    TCardinalDynArray ElevesDontClasseSurAnnee(uint32_t AClasse, bool ASeulementPresents) const;
    TCardinalDynArray ElevesDontClasseSurAnneeDesClasses(std::span<const uint32_t> AClasses,
                                                         bool ASeulementPresents) const;
    // In the pupil table's order: name, first name, birth date.
    TCardinalDynArray ElevesDuNiveau(uint32_t ANiveau) const;
    // The class's pupils who, while in it, were in the group at some moment.
    TCardinalDynArray ElevesDeClasseDansGroupeEntreDates(uint32_t AClasse, uint32_t AGroupe,
                                                         TDateTime ADebut, TDateTime AFin) const;
    TCardinalDynArray ElevesDeClasseDansGroupeSurAnnee(uint32_t AClasse, uint32_t AGroupe) const;
    bool ExisteEleveDeClasseDansGroupeEntreDates(uint32_t AClasse, uint32_t AGroupe,
                                                 TDateTime ADebut, TDateTime AFin) const;
    int32_t NombreElevesDeClasseDansGroupeSurAnnee(uint32_t AClasse, uint32_t AGroupe) const {
        return int32_t(ElevesDeClasseDansGroupeSurAnnee(AClasse, AGroupe).size());
    }
    int32_t NombreElevesAvecMEFPrevisionnel(std::span<const uint32_t> AEleves) const;

    // Parts.
    TCardinalDynArray ElevesDePartieEntreDates(uint32_t APartie, TDateTime ADebut, TDateTime AFin,
                                               TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray ElevesDePartieALaDate(uint32_t APartie, TDateTime ADate,
                                            TypeOptionElevesGAEV AOption) const {
        return ElevesDePartieEntreDates(APartie, ADate, ADate, AOption);
    }
    int32_t NombreElevesDePartieEntreDates(uint32_t APartie, TDateTime ADebut, TDateTime AFin,
                                           TypeOptionElevesGAEV AOption) const {
        return int32_t(ElevesDePartieEntreDates(APartie, ADebut, AFin, AOption).size());
    }
    TCardinalDynArray ElevesDePartieSurDomaine(uint32_t APartie, TypeDomaine ADomaine,
                                               TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray ElevesDePartieSurDomaineALaDate(uint32_t APartie, TypeDomaine ADomaine,
                                                      TDateTime ADate, TypeOptionElevesGAEV AOption,
                                                      bool ARamenerDansScolarite) const;
    // How the partition's parts are peopled at the date over the domain. True and peuEleve
    // when their pupils are known: some part has pupils and none counts on a headcount
    // entered by hand without pupils. False and peuSaisie when no part has pupils but some
    // has an entered headcount; false and peuIndetermine otherwise (a missing partition, no
    // pupil nor headcount, or both kinds mixed): the parts' pupils then say nothing of who
    // is in them.
    bool PeuplitudeDePartition(uint32_t APartition, TypeDomaine ADomaine, TDateTime ADate,
                               TypeOptionElevesGAEV AOption, TypeGenrePeuplitude &AGenre) const;
    // The part's pupils, whatever the dates, who were in the other part during that membership.
    TCardinalDynArray ElevesDePartieAussiDansPartie(uint32_t APartie, uint32_t AAutrePartie) const;
    int32_t NombreElevesDePartieAussiDansPartie(uint32_t APartie, uint32_t AAutrePartie) const {
        return int32_t(ElevesDePartieAussiDansPartie(APartie, AAutrePartie).size());
    }

    // Groups.
    TCardinalDynArray ElevesDeGroupeEntreDates(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                               TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray ElevesDeGroupeSurPeriodeNotation(uint32_t AGroupe, uint32_t APeriode,
                                                       TypeOptionElevesGAEV AOption) const;
    // From the domain's first day to its last, the gaps between its weeks included.
    TCardinalDynArray ElevesDeGroupeSurDomaine(uint32_t AGroupe, TypeDomaine ADomaine,
                                               TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray ElevesDeGroupeSurDomaineALaDate(uint32_t AGroupe, TypeDomaine ADomaine,
                                                      TDateTime ADate,
                                                      TypeOptionElevesGAEV AOption) const;
    int32_t NombreElevesDeGroupeEntreDates(uint32_t AGroupe, TDateTime ADebut, TDateTime AFin,
                                           TypeOptionElevesGAEV AOption) const {
        return int32_t(ElevesDeGroupeEntreDates(AGroupe, ADebut, AFin, AOption).size());
    }
    int32_t NombreElevesDeGroupeSurAnnee(uint32_t AGroupe, TypeOptionElevesGAEV AOption) const;

    // Any resource: Groupe, Classe or PartieDivision; empty for another genre. Here a Gaev part
    // or group has no pupil with GAEV_ExistantSeulement.
    TCardinalDynArray ElevesDeRessourceEntreDates(TypeGenreRessource AGenre, uint32_t ANumero,
                                                  TDateTime ADebut, TDateTime AFin,
                                                  TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray
    ElevesDeRessourceSurIntervalles(TypeGenreRessource AGenre, uint32_t ANumero,
                                    std::span<const TypeIntervalDateTime> AIntervalles,
                                    TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray ElevesDeRessourceSurDomaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                                  TypeDomaine ADomaine,
                                                  TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray ElevesDeRessourceSurAnnee(TypeGenreRessource AGenre, uint32_t ANumero,
                                                TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray ElevesDeRessourceSurDomaineALaDate(TypeGenreRessource AGenre,
                                                         uint32_t ANumero, TypeDomaine ADomaine,
                                                         TDateTime ADate,
                                                         TypeOptionElevesGAEV AOption,
                                                         bool ARamenerDansScolarite) const;
    // The resources of AGenreResultat the resource's pupils are in while they are in it.
    TCardinalDynArray RessourcesDesElevesDeRessource(TypeGenreRessource AGenreResultat,
                                                     TypeGenreRessource AGenre, uint32_t ANumero,
                                                     TDateTime ADebut, TDateTime AFin) const;

private:
    // The pupils of the resource's memberships meeting the period.
    TCardinalDynArray ElevesDesRelations(TypeGenreRessource AGenre, uint32_t ANumero,
                                         TDateTime ADebut, TDateTime AFin) const {
        return FTables.Appartenances.ElevesDeRessourceEntreDates(ANumero, AGenre, ADebut, AFin);
    }
    // AJusquAuPremier: stops at the first pupil found.
    TCardinalDynArray ElevesDeClasseDansGroupe(uint32_t AClasse, uint32_t AGroupe, TDateTime ADebut,
                                               TDateTime AFin, bool AJusquAuPremier) const;
};
