/*
 * Declares the service of the kinship links, most of which comes from the shared template:
 * creation from a record, the three setters and the proxy's construction. The class supplies what
 * the template leaves open, namely the creation by label, the deletion and the names to publish.
 * The interface has no array deletion, so the template's transactional helper for arrays is not
 * used here.
 */
#pragma once

#include "services/nomenclatures/NomenclatureLibellee.h"

#include "school/familles/LienParente.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// The kinship links of a guardian to a pupil. The deletion clears the link from the imported
// pupil-guardian links first, then from the school's, then deletes it, all in one
// transaction.
#define TAV_METHODES_IServiceLienParente(METHODE)                                                  \
    METHODE(void, CreerSurModele, (VAR, TypeLienParente, ALienParente),                            \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (CONST, QString, ALibelleLong), (SORTIE, uint32_t, ANumeroCree))          \
    METHODE(void, ModifierLibelleLong, (ENTREE, uint32_t, ANumeroLienParente),                     \
            (CONST, QString, ALibelleLong))                                                        \
    METHODE(void, ModifierLibelleCourt, (ENTREE, uint32_t, ANumeroLienParente),                    \
            (CONST, QString, ALibelleCourt))                                                       \
    METHODE(void, ModifierCodeSconet, (ENTREE, uint32_t, ANumeroLienParente),                      \
            (CONST, QString, ACodeSconet))                                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroLienParente))
// The setters' number is called ANumeroLienParente here, and DefinirProxies must pass that same
// name to PublierNomenclature.
TAV_INTERFACE_DECRITE(IServiceLienParente, IInterface, "{2A81594E-03F2-4C48-9039-5A6D9AE5279E}",
                      TAV_METHODES_IServiceLienParente)

class TServiceLienParente
    : public TServiceNomenclatureLibellee<IServiceLienParente, TypeLienParente, TXiLienParente,
                                          &TBaseViVur::XiLienParente> {
    using TBase = TServiceNomenclatureLibellee<IServiceLienParente, TypeLienParente, TXiLienParente,
                                               &TBaseViVur::XiLienParente>;
    // TBase is needed for these macros: the commas between the template's arguments would
    // otherwise be read as separating macro arguments.
    TAV_INTERFACES(TServiceLienParente, TBase, IServiceLienParente)
    TAV_CLASSE(TServiceLienParente, TBase)
public:
    using TBase::TBase;

    // The short label and the national code empty.
    void Creer(const QString &ALibelleLong, uint32_t &ANumeroCree) override;
    // Takes a link's number and leaves the pupils and guardians in place; just their link to this
    // row is reset.
    void Supprimer(uint32_t ANumeroLienParente) override;

protected:
    // Passes no array name, since there is no SupprimerTableau to link.
    void DefinirProxies() override;
};
