#pragma once

#include "services/nomenclatures/NomenclatureLibellee.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/eleves/StatutEleve.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The pupils' statuses. In the Italian distribution the nomenclature's own statuses refuse
// their setters and their deletion (the table's test). The deletion clears the status from
// the pupils' current then previous schooling, then from the imported pupils' current year,
// then deletes it, all in one transaction.
#define TAV_METHODES_IServiceStatutEleve(METHODE)                                                  \
    METHODE(void, CreerSurModele, (VAR, TypeStatutEleve, AStatutEleve),                            \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (CONST, QString, ALibelleLong), (SORTIE, uint32_t, ANumeroCree))          \
    METHODE(void, ModifierLibelleLong, (ENTREE, uint32_t, ANumeroStatutEleve),                     \
            (CONST, QString, ALibelleLong))                                                        \
    METHODE(void, ModifierLibelleCourt, (ENTREE, uint32_t, ANumeroStatutEleve),                    \
            (CONST, QString, ALibelleCourt))                                                       \
    METHODE(void, ModifierCodeSconet, (ENTREE, uint32_t, ANumeroStatutEleve),                      \
            (CONST, QString, ACodeSconet))                                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroStatutEleve))                               \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauStatutsEleve),           \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceStatutEleve, IInterface, "{D3F81A6C-52E4-4B97-8C0D-7E19A4B5C263}",
                      TAV_METHODES_IServiceStatutEleve)

class TServiceStatutEleve
    : public TServiceNomenclatureLibellee<IServiceStatutEleve, TypeStatutEleve, TXiStatutEleve,
                                          &TBaseViVur::XiStatutEleve, true> {
    using TBase = TServiceNomenclatureLibellee<IServiceStatutEleve, TypeStatutEleve, TXiStatutEleve,
                                               &TBaseViVur::XiStatutEleve, true>;
    TAV_INTERFACES(TServiceStatutEleve, TBase, IServiceStatutEleve)
    TAV_CLASSE(TServiceStatutEleve, TBase)
public:
    using TBase::TBase;

    // The short label and the national code empty.
    void Creer(const QString &ALibelleLong, uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroStatutEleve) override;
    // One transaction around the whole array under OOT_AnnulerSiErreur only.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauStatutsEleve,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
