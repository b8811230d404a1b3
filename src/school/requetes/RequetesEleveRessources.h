#pragma once

#include "school/requetes/RequetesEleveAppartenance.h"
#include "school/types/CollectionsGenreRessource.h"

// The pupil queries' parts and groups of a pupil. A pupil is in every group holding one of
// his classes or parts, met at any moment of the period.
class TRequetesEleveRessources : public TRequetesEleveAppartenance {
    TAV_CLASSE(TRequetesEleveRessources, TRequetesEleveAppartenance)
public:
    using TRequetesEleveAppartenance::TRequetesEleveAppartenance;

    // Groupe, Classe or PartieDivision; empty for another genre.
    TCardinalDynArray RessourcesDEleveEntreDates(TypeGenreRessource AGenre, uint32_t AEleve,
                                                 TDateTime ADebut, TDateTime AFin,
                                                 TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray RessourcesDEleveALaDate(TypeGenreRessource AGenre, uint32_t AEleve,
                                              TDateTime ADate, TypeOptionElevesGAEV AOption) const {
        return RessourcesDEleveEntreDates(AGenre, AEleve, ADate, ADate, AOption);
    }
    // Every membership's resource, whatever the dates: a resource joined twice comes twice.
    // Groups come once each, ascending.
    TCardinalDynArray RessourcesDEleveDeGenre(uint32_t AEleve, TypeGenreRessource AGenre) const;
    // (Classe, the class of that day or 0), then the parts.
    TypeListeGenreRessourceEtNumero
    RessourcesDEleveALaDateSurDomaine(uint32_t AEleve, TDateTime ADate, TypeDomaine ADomaine,
                                      TypeOptionElevesGAEV AOption) const;
    TypeListeGenreRessourceEtNumero
    RessourcesDEleveAujourdhuiSurDomaine(uint32_t AEleve, TypeDomaine ADomaine,
                                         TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray RessourcesDEleveSurDomaineEntreBornes(TypeGenreRessource AGenre,
                                                            uint32_t AEleve,
                                                            const TypeIntervalDateTime &ABornes,
                                                            TypeDomaine ADomaine,
                                                            TypeOptionElevesGAEV AOption) const;
    // The intervals cut to the bounds (a bound 0: the intervals' own); when nothing is left,
    // the one day of the interval nearest after the bounds, or the last day before them.
    static TIntervalDatetimeDynArray
    RestreindreIntervallesAuxBornes(std::span<const TypeIntervalDateTime> AIntervalles,
                                    const TypeIntervalDateTime &ABornes);

    // Parts.
    TCardinalDynArray PartiesDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                              TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray PartiesDEleveALaDate(uint32_t AEleve, TDateTime ADate,
                                           TypeOptionElevesGAEV AOption) const {
        return PartiesDEleveEntreDates(AEleve, ADate, ADate, AOption);
    }
    TCardinalDynArray PartiesDEleveSurAnnee(uint32_t AEleve, TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray
    PartiesDEleveADateDansIntervalles(uint32_t AEleve, TDateTime ADate,
                                      std::span<const TypeIntervalDateTime> AIntervalles,
                                      TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray PartiesDEleveALaDateSurDomaine(uint32_t AEleve, TDateTime ADate,
                                                     TypeDomaine ADomaine,
                                                     TypeOptionElevesGAEV AOption,
                                                     bool ARamenerDansScolarite) const;
    TCardinalDynArray
    PartiesDEleveSurIntervalles(uint32_t AEleve, std::span<const TypeIntervalDateTime> AIntervalles,
                                TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray PartiesDEleveSurDomaine(uint32_t AEleve, TypeDomaine ADomaine,
                                              TypeOptionElevesGAEV AOption) const;

    // Groups.
    TCardinalDynArray GroupesDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                              TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray GroupesDEleveALaDate(uint32_t AEleve, TDateTime ADate,
                                           TypeOptionElevesGAEV AOption) const {
        return GroupesDEleveEntreDates(AEleve, ADate, ADate, AOption);
    }
    TCardinalDynArray GroupesDEleveSurAnnee(uint32_t AEleve, TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray
    GroupesDEleveADateDansIntervalles(uint32_t AEleve, TDateTime ADate,
                                      std::span<const TypeIntervalDateTime> AIntervalles,
                                      TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray
    GroupesDEleveAujourdhuiDansIntervalles(uint32_t AEleve,
                                           std::span<const TypeIntervalDateTime> AIntervalles,
                                           TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray GroupesDEleveALaDateSurDomaine(uint32_t AEleve, TDateTime ADate,
                                                     TypeDomaine ADomaine,
                                                     TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray GroupesDEleveAujourdhuiSurDomaine(uint32_t AEleve, TypeDomaine ADomaine,
                                                        TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray
    GroupesDEleveSurIntervalles(uint32_t AEleve, std::span<const TypeIntervalDateTime> AIntervalles,
                                TypeOptionElevesGAEV AOption) const;
    TCardinalDynArray GroupesDEleveSurDomaine(uint32_t AEleve, TypeDomaine ADomaine,
                                              TypeOptionElevesGAEV AOption) const;
    // The group's components the pupil is in over the period, in the group's order.
    TypeListeGenreRessourceEtNumero ComposantesDuGroupeDEleve(uint32_t AEleve, uint32_t AGroupe,
                                                              TDateTime ADebut,
                                                              TDateTime AFin) const;

    // Tests.
    bool EstEleveDansUneClasseDuGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                                       TDateTime AFin) const;
    bool EstEleveDansSaPartieDuGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                                      TDateTime AFin) const;
    // No membership at all, whatever the dates.
    bool EstPartieSansEleve(uint32_t APartie) const;
    bool EleveAUnGroupeGaevEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    bool EleveAUnePartieIndividuelleEntreDates(uint32_t AEleve, TDateTime ADebut,
                                               TDateTime AFin) const;
    bool EleveAUnePartieIndividuelleParmi(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                          std::span<const uint32_t> AParties) const;
    bool EleveAUnePartieIndividuelleParmiSurDomaine(uint32_t AEleve, TypeDomaine ADomaine,
                                                    std::span<const uint32_t> AParties) const;
    // A group holding one of its parts from a Gaev partition.
    bool EstGroupeGaev(uint32_t AGroupe) const;

    // When the pupil is in the group, and when his class being in it, whole or by exactly
    // one part, says he should be; true when one of the last two is not empty.
    bool DiagnosticEleveDansGroupe(uint32_t AGroupe, uint32_t AEleve, TDateTime ADebut,
                                   TDateTime AFin, TIntervalDatetimeDynArray &ADansLeGroupe,
                                   TIntervalDatetimeDynArray &AAttenduParPartie,
                                   TIntervalDatetimeDynArray &AAttenduParClasse) const;
};
