#pragma once

#include "school/classes/OrientationNiveau.h"
#include "school/cours/ModaliteDElection.h"
#include "school/requetes/RequetesEleveEffectifs.h"

// The pupil queries' facts drawn from a pupil's classes and from the tables beside them: the
// attachment class (the administrative one, kept apart from the class attended), principal
// teachers, level, establishment, schooling dates, the last class among given ones and the
// election modality shared by pupils.
class TRequetesEleveFaits : public TRequetesEleveEffectifs {
    TAV_CLASSE(TRequetesEleveFaits, TRequetesEleveEffectifs)
public:
    using TRequetesEleveEffectifs::TRequetesEleveEffectifs;

    // Attachment classes. Among the attachments meeting the period, the one leaving last;
    // the first in the table's order on a tie. 0 when none.
    uint32_t ClasseDeRattachementEntreDates(uint32_t AEleve, TDateTime ADebut,
                                            TDateTime AFin) const;
    uint32_t ClasseDeRattachementSurAnnee(uint32_t AEleve) const;
    // The first existing class from the last interval back.
    uint32_t DerniereClasseDeRattachementSurIntervalles(
        uint32_t AEleve, std::span<const TypeIntervalDateTime> AIntervalles) const;
    uint32_t DerniereClasseDeRattachementSurDomaine(uint32_t AEleve, TypeDomaine ADomaine) const;
    // The date is brought into the pupil's time in the establishment, then into the domain.
    // 0 for an empty domain.
    uint32_t ClasseDeRattachementADate(uint32_t AEleve, TDateTime ADate,
                                       TypeDomaine ADomaine) const;
    // Over the year's weeks.
    uint32_t ClasseDeRattachementADate(uint32_t AEleve, TDateTime ADate) const;
    uint32_t ClasseDeRattachementAujourdhui(uint32_t AEleve, TypeDomaine ADomaine) const {
        return ClasseDeRattachementADate(AEleve, Aujourdhui(), ADomaine);
    }
    TCardinalDynArray ElevesRattachesADate(uint32_t AClasse, TypeDomaine ADomaine,
                                           TDateTime ADate) const;
    // With AEntier, attached on every day of the period.
    bool EstEleveRattacheEntreDates(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                    TDateTime AFin, bool AEntier) const;
    TCardinalDynArray ElevesRattachesEntreDates(uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                                                bool AEntier) const;
    TCardinalDynArray ElevesRattachesSurDomaine(uint32_t AClasse, TypeDomaine ADomaine,
                                                bool AEntier) const;
    // Every attachment of the pupil to the class, whatever its dates; cut to the period
    // with AClip. Normalised.
    TIntervalDatetimeDynArray IntervallesDeRattachement(uint32_t AEleve, uint32_t AClasse,
                                                        TDateTime ADebut, TDateTime AFin,
                                                        bool AClip) const;
    TypeDomaine DomaineDeRattachement(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                      TDateTime AFin, bool AClip) const;
    // An attachment at any date, or an individual part over the period.
    bool EstEleveRattacheOuAvecPartieIndividuelle(uint32_t AEleve, TDateTime ADebut,
                                                  TDateTime AFin) const;
    TCardinalDynArray ElevesRattachesOuAvecPartieIndividuelle(std::span<const uint32_t> AEleves,
                                                              TDateTime ADebut,
                                                              TDateTime AFin) const;

    // Principal teachers and level, through the class of the year.
    TCardinalDynArray ProfesseursPrincipauxDEleve(uint32_t AEleve) const;
    bool EstProfesseurPrincipalDEleve(uint32_t AProfesseur, uint32_t AEleve) const;
    uint32_t NiveauDEleveSurAnnee(uint32_t AEleve) const;
    // The levels of every class of the year, 0 left out.
    TCardinalDynArray NiveauxDEleveSurAnnee(uint32_t AEleve) const;
    // 0 without a level.
    int32_t NombreMaxDemandesFamilleDEleve(uint32_t AEleve, TypeEtape AEtape) const;

    // Through the pupil's class at the date. Without one, AAccepterSansClasse, unless the
    // base holds several establishments and the pupil's default one is another.
    bool EstEleveDeLEtablissementADate(uint32_t AEleve, uint32_t AEtablissementBase,
                                       TDateTime ADate, bool AAccepterSansClasse) const;
    // Those of every pupil, in the table's order.
    TCardinalDynArray ElevesDeLEtablissementADate(uint32_t AEtablissementBase, TDateTime ADate,
                                                  bool AAccepterSansClasse) const;

    // The pupil's guardians an SMS of the template ATypeSMS goes to: those allowing SMS who
    // receive the pupil's information, or allowing SMS at all for a template of the
    // miscellaneous category. In the guardians' name order.
    TCardinalDynArray ResponsablesDestinatairesDEleve(uint32_t AEleve, uint32_t ATypeSMS) const;
    // The pupils whose active schooling names an existing exit authorisation.
    TCardinalDynArray ElevesAvecAutorisationDeSortie() const;
    // The pupils whose active schooling names one of the exit authorisations, ascending.
    TCardinalDynArray ElevesDesAutorisations(std::span<const uint32_t> AAutorisations) const;
    // The pupils who left before the date, in name order.
    TCardinalDynArray ElevesSortisAvantDate(TDateTime ADate) const;

    // Schooling dates; 0 for a missing pupil. The active schooling's missing start or end is
    // the year's; the previous schooling's is left at 0.
    TDateTime DateDebutScolariteDEleve(uint32_t AEleve, bool APrecedente) const;
    TDateTime DateFinScolariteDEleve(uint32_t AEleve, bool APrecedente) const;
    // The year cut to the pupil's time in the establishment.
    TypeIntervalDateTime PeriodeScolariteDEleveSurAnnee(uint32_t AEleve) const;

    // Among the given classes (and, with a group, only through its components: the classes
    // themselves and their parts), the class of the membership reaching furthest towards
    // AFin; between equal reaches the one starting first. 0 when none.
    uint32_t DerniereClasseDEleveParmiLesRessources(uint32_t AEleve,
                                                    std::span<const uint32_t> AClasses,
                                                    uint32_t AGroupe, TDateTime ADebut,
                                                    TDateTime AFin) const;
    // 1 when every pupil's training level offers the modality for the subject (and for no
    // pupil), 2 when none does, 0 when some do.
    uint8_t EtatModaliteElectionDesEleves(std::span<const uint32_t> AEleves, uint32_t AMatiere,
                                          TypeModaliteDElection AModalite,
                                          uint8_t AGenreScolarite) const;
};
