#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/suivi/Nature.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The natures of orientation decisions. The forecast's own natures refuse ModifierLibelle and
// the deletion (the table's test); Modifier writes a whole record without that test, so it can
// change them too. A deleted nature is cleared from the orientation-level links first, one link
// at a time, in the deletion's transaction. The array deletion opens no transaction: the
// natures deleted before an element in error stay deleted unless the caller rolls back.
#define TAV_METHODES_IServiceNature(METHODE)                                                       \
    METHODE(void, CreerSurModele, (VAR, TypeNature, ANature), (SORTIE, uint32_t, ANumeroCree))     \
    METHODE(void, Creer, (CONST, QString, ALibelle), (SORTIE, uint32_t, ANumeroCree))              \
    METHODE(void, Modifier, (ENTREE, uint32_t, ANumeroNature), (VAR, TypeNature, ANature))         \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroNature), (CONST, QString, ALibelle))  \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroNature))                                    \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauNatures),                \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceNature, IInterface, "{A9C37E52-0F6B-4D18-B2E4-3187D5C0F96A}",
                      TAV_METHODES_IServiceNature)

class TServiceNature : public TServiceDizudo, public IServiceNature {
    TAV_INTERFACES(TServiceNature, TServiceDizudo, IServiceNature)
    TAV_CLASSE(TServiceNature, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeNature &ANature, uint32_t &ANumeroCree) override;
    // Of origin OCN_Utilisateur.
    void Creer(const QString &ALibelle, uint32_t &ANumeroCree) override;
    // ANature is given the stored row's identifier.
    void Modifier(uint32_t ANumeroNature, TypeNature &ANature) override;
    void ModifierLibelle(uint32_t ANumeroNature, const QString &ALibelle) override;
    void Supprimer(uint32_t ANumeroNature) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauNatures,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
