#pragma once

// The pupil-compatibility groups: named sets of pupils to be put in one class or spread over
// the classes when pupils are distributed. Their pupils are rows of the member service.

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/previsionnel/GroupeCompatibiliteEleve.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

#define TAV_METHODES_IServiceGroupeCompatibiliteEleve(METHODE)                                     \
    METHODE(void, Creer, (CONST, QString, ANom), (ENTREE, bool, ACompatibilite),                   \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, CreerSurModele, (VAR, TypeGroupeCompatibiliteEleve, AGroupeCompatibiliteEleve),  \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroGroupeCompatibiliteEleve))                  \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauGroupesCompatibiliteEleve),                                 \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroGroupeCompatibiliteEleve),                \
            (CONST, QString, ANom))
TAV_INTERFACE_DECRITE(IServiceGroupeCompatibiliteEleve, IInterface,
                      "{EF1C0CFA-1865-46B4-9D85-02CBC4CA1597}",
                      TAV_METHODES_IServiceGroupeCompatibiliteEleve)

class TServiceGroupeCompatibiliteEleve : public TServiceDizudo,
                                         public IServiceGroupeCompatibiliteEleve {
    TAV_INTERFACES(TServiceGroupeCompatibiliteEleve, TServiceDizudo,
                   IServiceGroupeCompatibiliteEleve)
    TAV_CLASSE(TServiceGroupeCompatibiliteEleve, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // A name taken is the table's unique-key refusal.
    void Creer(const QString &ANom, bool ACompatibilite, uint32_t &ANumeroCree) override;
    void CreerSurModele(TypeGroupeCompatibiliteEleve &AGroupeCompatibiliteEleve,
                        uint32_t &ANumeroCree) override;
    // All or nothing: the group's pupil rows first, then the group.
    void Supprimer(uint32_t ANumeroGroupeCompatibiliteEleve) override;
    // Under OOT_AnnulerSiErreur one transaction around the whole array.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauGroupesCompatibiliteEleve,
                                     TypeOptionOperationTableau AOption) override;
    void ModifierNom(uint32_t ANumeroGroupeCompatibiliteEleve, const QString &ANom) override;

protected:
    void DefinirProxies() override;
};
