/*
 * Declares the service of the statuses, an interface generated from a macro list and a class built
 * straight on TServiceDizudo. A status can be created from a whole record or from its three
 * values. Afterwards the label and the status value have a setter each, while the origin has none.
 * Deletion works on one row at a time.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/personnels/Statut.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// The teachers' statuses. The forecast's own statuses (provisional, definitive) refuse the
// setters and the deletion (the table's test). A deleted status hands its teachers the
// forecast's definitive status, or none when the base has none, in the deletion's transaction.
#define TAV_METHODES_IServiceStatut(METHODE)                                                       \
    METHODE(void, CreerSurModele, (VAR, TypeStatut, AStatut), (SORTIE, uint32_t, ANumeroCree))     \
    METHODE(void, Creer, (CONST, QString, ALibelle), (ENTREE, TypeStatutProfesseur, AStatut),      \
            (ENTREE, TypeOrigineCreationStatutProfesseur, AOrigineCreation),                       \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroStatut), (CONST, QString, ALibelle))  \
    METHODE(void, ModifierStatut, (ENTREE, uint32_t, ANumeroStatut),                               \
            (ENTREE, TypeStatutProfesseur, AStatut))                                               \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroStatut))
TAV_INTERFACE_DECRITE(IServiceStatut, IInterface, "{8B1F4D72-C630-4A95-9E2B-07D6A3F18C54}",
                      TAV_METHODES_IServiceStatut)

class TServiceStatut : public TServiceDizudo, public IServiceStatut {
    TAV_INTERFACES(TServiceStatut, TServiceDizudo, IServiceStatut)
    TAV_CLASSE(TServiceStatut, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeStatut &AStatut, uint32_t &ANumeroCree) override;
    // The caller chooses the origin here, and it matters later: the table finds the replacement
    // status of a deletion by origin.
    void Creer(const QString &ALibelle, TypeStatutProfesseur AStatut,
               TypeOrigineCreationStatutProfesseur AOrigineCreation,
               uint32_t &ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroStatut, const QString &ALibelle) override;
    // ANumeroStatut is the number of the row, AStatut the value stored in it; the two are not
    // interchangeable.
    void ModifierStatut(uint32_t ANumeroStatut, TypeStatutProfesseur AStatut) override;
    // The table's test comes before the transaction, so a refused status leaves its teachers
    // untouched.
    void Supprimer(uint32_t ANumeroStatut) override;

protected:
    void DefinirProxies() override;
};
