/*
 * Declares the service that creates, deletes and alters pupil distribution simulations, each known
 * by its uint32_t row number. One macro list describes the operations, TAV_INTERFACE_DECRITE
 * builds the interface from it, and the class then overrides each operation by hand. Creer hands
 * back the number that the other calls take, singly or as a span of several. The method list and
 * the overrides must change together, name by name and type by type.
 */
#pragma once

// The distribution simulations: their label, criteria, origin year and option subjects. A new
// simulation holds every forecast class, unlocked; its deletion takes all its rows.

#include "services/socle/ServiceDizudo.h"

#include "school/eleves/GenreAnnee.h"
#include "school/previsionnel/ParametresRepartiteurEleves.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// Each METHODE entry gives the return type, the name, then one triple per parameter: passing mode,
// type, name. Set against the overrides below, CONST becomes a const reference, ENTREE a plain
// value, SORTIE a reference to be written, and OUVERT a std::span of const elements. So (OUVERT,
// uint32_t, ATableauSimulations) reads std::span<const uint32_t> ATableauSimulations. Every line
// but the last ends in a backslash, since the whole list is one macro.
#define TAV_METHODES_IServiceSimulationRepartitionEleve(METHODE)                                   \
    METHODE(void, Creer, (CONST, QString, ALibelle),                                               \
            (CONST, TypeParametresRepartition, AParametres),                                       \
            (ENTREE, TypeGenreAnnee, AGenreAnnee), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroSimulationRepartitionEleve))                \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauSimulations),            \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroSimulationRepartitionEleve),          \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, ModifierParametres, (ENTREE, uint32_t, ANumeroSimulationRepartitionEleve),       \
            (CONST, TypeParametresRepartition, AParametres))                                       \
    METHODE(void, ModifierGenreAnneeProvenance,                                                    \
            (ENTREE, uint32_t, ANumeroSimulationRepartitionEleve),                                 \
            (ENTREE, TypeGenreAnnee, AGenreAnnee))                                                 \
    METHODE(TPtr<IResultat>, ModifierGenreAnneeProvenanceTableau,                                  \
            (OUVERT, uint32_t, ATableauSimulations), (ENTREE, TypeGenreAnnee, AGenreAnnee),        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierMatieresCritereOptions,                                                  \
            (ENTREE, uint32_t, ANumeroSimulationRepartitionEleve),                                 \
            (OUVERT, uint32_t, ANumerosMatiere),                                                   \
            (CONST, TypeCritereRepartition, ACritereRepartition))
// The quoted GUID is the interface's identity: another interface needs its own, not a copy of this
// one.
TAV_INTERFACE_DECRITE(IServiceSimulationRepartitionEleve, IInterface,
                      "{B4F1573D-70E3-4162-996D-F85BB87F59A9}",
                      TAV_METHODES_IServiceSimulationRepartitionEleve)

class TServiceSimulationRepartitionEleve : public TServiceDizudo,
                                           public IServiceSimulationRepartitionEleve {
    TAV_INTERFACES(TServiceSimulationRepartitionEleve, TServiceDizudo,
                   IServiceSimulationRepartitionEleve)
    TAV_CLASSE(TServiceSimulationRepartitionEleve, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // ANumeroCree is an output: the caller receives the new simulation's number there, as the
    // method itself returns nothing.
    void Creer(const QString &ALibelle, const TypeParametresRepartition &AParametres,
               TypeGenreAnnee AGenreAnnee, uint32_t &ANumeroCree) override;
    // All or nothing: placements, barred pupils, class rows, option subjects, failures.
    void Supprimer(uint32_t ANumeroSimulationRepartitionEleve) override;
    // Unlike the single form, which returns void and can signal a refusal only by throwing, the
    // array form has a result to hand back and takes AOption for the way errors are met.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSimulations,
                                     TypeOptionOperationTableau AOption) override;
    void ModifierLibelle(uint32_t ANumeroSimulationRepartitionEleve,
                         const QString &ALibelle) override;
    void ModifierParametres(uint32_t ANumeroSimulationRepartitionEleve,
                            const TypeParametresRepartition &AParametres) override;
    void ModifierGenreAnneeProvenance(uint32_t ANumeroSimulationRepartitionEleve,
                                      TypeGenreAnnee AGenreAnnee) override;
    // Every simulation of the span is given the same AGenreAnnee.
    TPtr<IResultat>
    ModifierGenreAnneeProvenanceTableau(std::span<const uint32_t> ATableauSimulations,
                                        TypeGenreAnnee AGenreAnnee,
                                        TypeOptionOperationTableau AOption) override;
    // The criterion's subjects become exactly the given ones; subject 0 is ignored.
    void ModifierMatieresCritereOptions(uint32_t ANumeroSimulationRepartitionEleve,
                                        std::span<const uint32_t> ANumerosMatiere,
                                        const TypeCritereRepartition &ACritereRepartition) override;

protected:
    void DefinirProxies() override;
};
