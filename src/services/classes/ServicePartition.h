#pragma once

#include "services/contrats/ServicePartition.h"
#include "services/contrats/TypesDonneesSuppression.h"
#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/classes/Partition.h"

#include "core/dates/Times.h"
#include "core/graphisme/Couleurs.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The naming of a split's parts ran out of names.
TAV_EXCEPTION_SERIALISABLE(ENommagePartie, EExceptionSerialisable)
// Declares the refusals above, so that readers rebuild them.
void DeclarerRefusPartitions();

// The two colours that alternate over the partitions of a class that have parts.
inline constexpr TColor CouleurPartitionsImpaires = TColor(0x800080);
inline constexpr TColor CouleurPartitionsPaires = TColor(0xFFFF80);

// A part name unique within the class, at most 16 characters: the class's name followed by
// the value, then by a rank when that name is taken. Raises ENommagePartie after 1000 names.
QString NommerPartieDedoublement(const TBaseViVur &ABase, uint32_t ANumeroClasse,
                                 uint32_t ANumeroPartition, uint32_t AValeur);

// The class-part, group, pupil-resource, entry-precision and source-identifier services it
// calls are found in the base's service list when it needs them.
class TServicePartition : public TServiceDizudo, public IServicePartition {
    TAV_INTERFACES(TServicePartition, TServiceDizudo, IServicePartition)
    TAV_CLASSE(TServicePartition, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The record unchanged, nothing checked.
    void CreerSurModele(TypePartition &APartition, uint32_t &ANumeroCree) override;
    // The table's default record with these fields; no transaction.
    void Creer(const QString &ANom, uint32_t ANumeroClasse,
               TypeGenreGenerationAutomatiquePartie AGenerationAutomatique, bool AGAEV,
               uint32_t &ANumeroCree) override;
    // A manual split of the class with its two parts, in one transaction; nothing (0, a
    // normal end) when the class already has a split.
    void CreerDedoublement(uint32_t ANumeroClasse, bool &AFinNormale,
                           uint32_t &ANumeroCree) override;
    // Nil for an empty array. With AAvecGroupes, one group per part of each class's split,
    // the split made here or not.
    TPtr<IResultat> CreerDedoublementTableau(std::span<const uint32_t> ATableauClasses,
                                             bool AAvecGroupes,
                                             TypeOptionOperationTableau AOption) override;
    // The class's first study-hall partition, made ("PERMANENCE") when it has none.
    void ChercherouCreerPermanence(uint32_t ANumeroClasse, uint32_t &ANumeroCree) override;
    // Recolours the class's partitions when the partition has parts.
    void ModifierNom(uint32_t ANumeroPartition, const QString &ANom) override;
    void ModifierCouleurParties(uint32_t ANumeroPartition, TColor ACouleurParties) override;
    void ModifierGenerationAutomatique(
        uint32_t ANumeroPartition,
        TypeGenreGenerationAutomatiquePartie AGenerationAutomatique) override;
    void ModifierGAEV(uint32_t ANumeroPartition, bool AGAEV) override;
    // The partitions with parts, in the table's order, alternately in the two colours.
    void MettreAJourCouleurDeClasse(uint32_t ANumeroClasse) override;
    // Swaps the pupils of the class's only split between its parts from the date to the
    // year's end; nothing when the class has no split or several, or when a part is empty at
    // the date. The pupil-resource service goes on past a pupil it cannot move: its results,
    // part by part, are handed back (nil when it reported nothing), so that the pupils left
    // where they were are known.
    TPtr<IResultat> PermuterElevesDedoublement(uint32_t ANumeroClasse,
                                               const TDateTime &AALaDate) override;
    TPtr<IResultat> PermuterElevesDedoublementTableau(std::span<const uint32_t> ATableauClasses,
                                                      const TDateTime &AALaDate,
                                                      TypeOptionOperationTableau AOption) override;
    // Refuses with EErreurSuppressionPartitionAvecNotes, before any change, a partition whose
    // deletion would lose blocking data, or whose analysis raised: a verdict left half-made
    // is never acted on. Then deletes its parts, its precision entries' and source
    // identifiers' ties and the row, and for a manual split the groups kept up to date from
    // the timetable that are left with no component; all in one transaction.
    void Supprimer(uint32_t ANumeroPartition, TypesDonneesSuppressionRessources ADonneesBloquantes,
                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPartitions,
                                     TypesDonneesSuppressionRessources ADonneesBloquantes,
                                     TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
    // Whether the gatherers let the partition go.
    virtual bool PartitionSupprimable(uint32_t ANumeroPartition,
                                      const TypesDonneesSuppressionRessources &ADonneesBloquantes,
                                      const TypeEnsembleStatut &AForcerSuppressionCoursDeStatut);
};
