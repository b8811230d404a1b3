/*
 * Declares the service of the origins: an interface generated from a macro list, and the class
 * behind it. The shared nomenclature base receives the interface, the record type, the table type
 * and the table's place in TBaseViVur, and supplies the model creation and the three setters. The
 * class adds the creation from a long label, the deletion of one origin and the deletion of an
 * array. The array deletion hands back an IResultat, where the other methods return nothing.
 */
#pragma once

#include "services/nomenclatures/NomenclatureLibellee.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/eleves/Provenance.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The pupils' previous-school origins. The deletion clears the origin from the pupils, then
// from the imported pupils, then deletes it, all in one transaction.
#define TAV_METHODES_IServiceProvenance(METHODE)                                                   \
    METHODE(void, CreerSurModele, (VAR, TypeProvenance, AProvenance),                              \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (CONST, QString, ALibelleLong), (SORTIE, uint32_t, ANumeroCree))          \
    METHODE(void, ModifierLibelleLong, (ENTREE, uint32_t, ANumeroProvenance),                      \
            (CONST, QString, ALibelleLong))                                                        \
    METHODE(void, ModifierLibelleCourt, (ENTREE, uint32_t, ANumeroProvenance),                     \
            (CONST, QString, ALibelleCourt))                                                       \
    METHODE(void, ModifierCodeSconet, (ENTREE, uint32_t, ANumeroProvenance),                       \
            (CONST, QString, ACodeSconet))                                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroProvenance))                                \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauProvenances),            \
            (ENTREE, TypeOptionOperationTableau, AOption))
// The list is expanded here, so a method added to it joins the interface, and the class or its
// base has to follow.
TAV_INTERFACE_DECRITE(IServiceProvenance, IInterface, "{4A6E0C93-B815-4D2F-A7E3-91C5D08F6B42}",
                      TAV_METHODES_IServiceProvenance)

class TServiceProvenance
    : public TServiceNomenclatureLibellee<IServiceProvenance, TypeProvenance, TXiProvenance,
                                          &TBaseViVur::XiProvenance> {
    using TBase = TServiceNomenclatureLibellee<IServiceProvenance, TypeProvenance, TXiProvenance,
                                               &TBaseViVur::XiProvenance>;
    TAV_INTERFACES(TServiceProvenance, TBase, IServiceProvenance)
    TAV_CLASSE(TServiceProvenance, TBase)
public:
    using TBase::TBase;

    // The short label and the national code empty.
    void Creer(const QString &ALibelleLong, uint32_t &ANumeroCree) override;
    // An unknown number is refused before the transaction opens and before a pupil is touched.
    void Supprimer(uint32_t ANumeroProvenance) override;
    // One transaction around the whole array under OOT_AnnulerSiErreur only.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProvenances,
                                     TypeOptionOperationTableau AOption) override;

protected:
    // Publishes the elements of ATableauProvenances as well as the record and the single number;
    // the .cpp repeats these names as strings.
    void DefinirProxies() override;
};
