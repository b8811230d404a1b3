/*
 * Describes the replacement-request service once, as a macro list, and declares the class that
 * implements it. Each METHODE entry gives the return type, the name and the parameters with their
 * direction; the interface is generated from that list and the class overrides each of its
 * methods. Changing a signature therefore means changing the list, the class and, for a renamed
 * row number, the strings in DefinirProxies.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/viescolaire/InfosDemandeRemplacement.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// Per cancelled course and week, the teacher asked to replace, whether that teacher is
// excluded and the letter sent. A row rewritten from a record keeps its own identifier.
#define TAV_METHODES_IServiceInfosDemandeRemplacement(METHODE)                                     \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroAnnulation),                                    \
            (ENTREE, uint32_t, ASemaineRemplacement), (ENTREE, uint32_t, ANumeroProfesseur),       \
            (ENTREE, bool, AEstProfesseurExclu), (ENTREE, uint32_t, ANumeroLettreEnvoyee),         \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, CreerSurModele, (VAR, TypeInfosDemandeRemplacement, AInfosDemandeRemplacement),  \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroInfosDemandeRemplacement),          \
            (VAR, TypeInfosDemandeRemplacement, AInfosDemandeRemplacement))                        \
    METHODE(void, ModifierSinonCreerSurModele,                                                     \
            (ENTREE, uint32_t, ANumeroInfosDemandeRemplacement),                                   \
            (VAR, TypeInfosDemandeRemplacement, AInfosDemandeRemplacement),                        \
            (SORTIE, uint32_t, ANumeroInfosDemandeRemplacementCree))                               \
    METHODE(void, ModifierEstProfesseurExclu, (ENTREE, uint32_t, ANumeroInfosDemandeRemplacement), \
            (ENTREE, bool, AEstProfesseurExclu))                                                   \
    METHODE(void, ModifierLettreEnvoyee, (ENTREE, uint32_t, ANumeroInfosDemandeRemplacement),      \
            (ENTREE, uint32_t, ANumeroLettreEnvoyee))                                              \
    METHODE(TPtr<IResultat>, ModifierLettreEnvoyeeTableau,                                         \
            (OUVERT, uint32_t, ATableauInfosDemandesRemplacement),                                 \
            (ENTREE, uint32_t, ANumeroLettreEnvoyee),                                              \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroInfosDemandeRemplacement))                  \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauInfosDemandesRemplacement),                                 \
            (ENTREE, TypeOptionOperationTableau, AOption))
// In the class below, ENTREE parameters appear as plain values, SORTIE and VAR as non-const
// references and OUVERT as a span of const elements. An entry changed without its override, or the
// reverse, stops the build.
TAV_INTERFACE_DECRITE(IServiceInfosDemandeRemplacement, IInterface,
                      "{B084589D-55D7-46BA-9E9C-5A945C4D925A}",
                      TAV_METHODES_IServiceInfosDemandeRemplacement)

class TServiceInfosDemandeRemplacement : public TServiceDizudo,
                                         public IServiceInfosDemandeRemplacement {
    // The class has two bases: the service base supplies the constructors, the described interface
    // the methods to override.
    TAV_INTERFACES(TServiceInfosDemandeRemplacement, TServiceDizudo,
                   IServiceInfosDemandeRemplacement)
    TAV_CLASSE(TServiceInfosDemandeRemplacement, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The row is built from separate values; ANumeroCree is written only once the table has
    // created it, so it means nothing if the call throws.
    void Creer(uint32_t ANumeroAnnulation, uint32_t ASemaineRemplacement,
               uint32_t ANumeroProfesseur, bool AEstProfesseurExclu, uint32_t ANumeroLettreEnvoyee,
               uint32_t &ANumeroCree) override;
    // Takes the whole record from the caller, with no default row behind it: a field the caller
    // leaves unset is stored as it is.
    void CreerSurModele(TypeInfosDemandeRemplacement &AInfosDemandeRemplacement,
                        uint32_t &ANumeroCree) override;
    // Replaces all the fields except the identifier, so the model must be complete; to change one
    // field, use one of the two narrower methods below.
    void ModifierSurModele(uint32_t ANumeroInfosDemandeRemplacement,
                           TypeInfosDemandeRemplacement &AInfosDemandeRemplacement) override;
    // Callers should go on with the number returned and not the one they passed, since the two
    // differ when the row had to be created.
    void ModifierSinonCreerSurModele(uint32_t ANumeroInfosDemandeRemplacement,
                                     TypeInfosDemandeRemplacement &AInfosDemandeRemplacement,
                                     uint32_t &ANumeroInfosDemandeRemplacementCree) override;
    // Changes only the exclusion flag; the teacher's number stays in the row, which still tells
    // who was excluded.
    void ModifierEstProfesseurExclu(uint32_t ANumeroInfosDemandeRemplacement,
                                    bool AEstProfesseurExclu) override;
    // Changes only the letter's number; the letter itself is not touched.
    void ModifierLettreEnvoyee(uint32_t ANumeroInfosDemandeRemplacement,
                               uint32_t ANumeroLettreEnvoyee) override;
    // The span only views the caller's numbers, which must stay alive during the call. What
    // happened to the rows is reported through the returned IResultat.
    TPtr<IResultat>
    ModifierLettreEnvoyeeTableau(std::span<const uint32_t> ATableauInfosDemandesRemplacement,
                                 uint32_t ANumeroLettreEnvoyee,
                                 TypeOptionOperationTableau AOption) override;
    // Deletes the request alone by its number, after the table's check that it may be deleted.
    void Supprimer(uint32_t ANumeroInfosDemandeRemplacement) override;
    // Deletes row by row and not in a single table call, so each number gets its own check;
    // AOption governs the run as it does for the letters.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauInfosDemandesRemplacement,
                                     TypeOptionOperationTableau AOption) override;

protected:
    // Protected because it is a hook for the service base, not part of the interface offered to
    // callers.
    void DefinirProxies() override;
};
