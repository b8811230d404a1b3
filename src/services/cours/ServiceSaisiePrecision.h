/*
 * Describes the service that creates, changes and deletes the entry precisions of course
 * resources, both as an interface and as the class that implements it. One macro lists the remote
 * signatures, and each has a matching override in the class, so the two have to change together.
 * Single-row methods take one number and a new value or record; their array forms take a span of
 * numbers, one value and an option, and return a result object. The private ModifierTableau lets a
 * whole array be changed by way of a single-row method.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/enseignements/SaisiePrecision.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The precisions of the course-resource relations: how each resource of a course was entered
// for each of its groups.
#define TAV_METHODES_IServiceSaisiePrecision(METHODE)                                              \
    METHODE(void, CreerSurModele, (VAR, TypeSaisiePrecision, ASaisiePrecision),                    \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroSaisiePrecision),                   \
            (VAR, TypeSaisiePrecision, ASaisiePrecision))                                          \
    METHODE(void, ModifierFormePrecision, (ENTREE, uint32_t, ANumeroSaisiePrecision),              \
            (ENTREE, TypeFormePrecision, AFormePrecision))                                         \
    METHODE(void, ModifierPartition, (ENTREE, uint32_t, ANumeroSaisiePrecision),                   \
            (ENTREE, uint32_t, ANumeroPartitionImposee))                                           \
    METHODE(TPtr<IResultat>, ModifierPartitionTableau,                                             \
            (OUVERT, uint32_t, ATableauSaisiePrecisions),                                          \
            (ENTREE, uint32_t, ANumeroPartitionImposee),                                           \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierMatiere, (ENTREE, uint32_t, ANumeroSaisiePrecision),                     \
            (ENTREE, uint32_t, ANumeroMatiere))                                                    \
    METHODE(TPtr<IResultat>, ModifierMatiereTableau, (OUVERT, uint32_t, ATableauSaisiePrecisions), \
            (ENTREE, uint32_t, ANumeroMatiere), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, ModifierAlternance, (ENTREE, uint32_t, ANumeroSaisiePrecision),                  \
            (ENTREE, uint32_t, ANumeroAlternance))                                                 \
    METHODE(TPtr<IResultat>, ModifierAlternanceTableau,                                            \
            (OUVERT, uint32_t, ATableauSaisiePrecisions), (ENTREE, uint32_t, ANumeroAlternance),   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierPonderation, (ENTREE, uint32_t, ANumeroSaisiePrecision),                 \
            (ENTREE, uint32_t, ANumeroPonderation))                                                \
    METHODE(TPtr<IResultat>, ModifierPonderationTableau,                                           \
            (OUVERT, uint32_t, ATableauSaisiePrecisions), (ENTREE, uint32_t, ANumeroPonderation),  \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroSaisiePrecision))                           \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauSaisiePrecisions),       \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SupprimerToutes, (ENTREE, TypeOptionOperationTableau, AOption))
// The macro list is handed over whole and applied to each method, so a method absent from the list
// is absent from the described interface. The marks show in the overrides: VAR and SORTIE
// parameters become modifiable references, while an OUVERT one becomes a span of constant
// elements.
TAV_INTERFACE_DECRITE(IServiceSaisiePrecision, IInterface, "{62C68136-2ECE-4698-B06A-2E9A01DE9DC0}",
                      TAV_METHODES_IServiceSaisiePrecision)

// Checks nothing beyond the rows it changes: the table checks the references it is given.
class TServiceSaisiePrecision : public TServiceDizudo, public IServiceSaisiePrecision {
    // The parent named in both macros has to stay the real base class; changing the inheritance
    // means changing it here as well.
    TAV_INTERFACES(TServiceSaisiePrecision, TServiceDizudo, IServiceSaisiePrecision)
    TAV_CLASSE(TServiceSaisiePrecision, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The number of the new row comes back through ANumeroCree, as the method itself returns
    // nothing. The record is a modifiable reference too, so a caller should not count on it being
    // unchanged afterwards.
    void CreerSurModele(TypeSaisiePrecision &ASaisiePrecision, uint32_t &ANumeroCree) override;
    // The stored Ident is kept, and handed back in the record.
    void ModifierSurModele(uint32_t ANumeroSaisiePrecision,
                           TypeSaisiePrecision &ASaisiePrecision) override;
    // The new value has its own type here, so this method does not fit the pointer that
    // ModifierTableau takes, and it has no array form.
    void ModifierFormePrecision(uint32_t ANumeroSaisiePrecision,
                                TypeFormePrecision AFormePrecision) override;
    // This change and the three after it share one shape, a row number then a referenced number,
    // both uint32_t. ModifierTableau depends on that shape, so altering one signature breaks its
    // use through the pointer.
    void ModifierPartition(uint32_t ANumeroSaisiePrecision,
                           uint32_t ANumeroPartitionImposee) override;
    void ModifierMatiere(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroMatiere) override;
    void ModifierAlternance(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroAlternance) override;
    // The two arguments have the same type, so the compiler does not notice a swap: the row comes
    // first, the weighting second.
    void ModifierPonderation(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroPonderation) override;
    // The array changes open no transaction: in OOT_AnnulerSiErreur the elements changed
    // before the failing one stay changed.
    TPtr<IResultat> ModifierPartitionTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                             uint32_t ANumeroPartitionImposee,
                                             TypeOptionOperationTableau AOption) override;
    // One subject is given to the whole array; rows that need different subjects take separate
    // calls.
    TPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                           uint32_t ANumeroMatiere,
                                           TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierAlternanceTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                              uint32_t ANumeroAlternance,
                                              TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierPonderationTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                               uint32_t ANumeroPonderation,
                                               TypeOptionOperationTableau AOption) override;
    // Returns no result object, unlike the array forms, so a caller has no refusal to read from a
    // return value.
    void Supprimer(uint32_t ANumeroSaisiePrecision) override;
    // In OOT_AnnulerSiErreur, one transaction: a failure takes back every deletion.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                     TypeOptionOperationTableau AOption) override;
    // Takes no list of numbers: the option is the only thing a caller chooses, and the scope is
    // the whole set of precisions.
    TPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    // AModifier points to a member function taking a row number and a value. AValeur is the same
    // for each element, and AOption is the caller's choice for handling a failing element. A new
    // array change of that shape needs only its single-row method and this call.
    TPtr<IResultat> ModifierTableau(std::span<const uint32_t> ANumeros,
                                    void (TServiceSaisiePrecision::*AModifier)(uint32_t, uint32_t),
                                    uint32_t AValeur, TypeOptionOperationTableau AOption);
};
