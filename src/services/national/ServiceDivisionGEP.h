#pragma once

// The national divisions: the classes and class parts as the national pupil files of an
// establishment describe them. Rows come whole from the import (CreerSurModele); the service
// changes single fields, moves divisions between establishments and deletes a division with
// every row that points to it.

#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServicesDivisionGEPVerifies.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/etablissement/DivisionGEP.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The plain changes read the row, set one field and write it back: no article check, the
// table's unique key and references refuse what they must. The arrays count one success per
// division and open no transaction.
#define TAV_METHODES_IServiceDivisionGEP(METHODE)                                                  \
    METHODE(void, CreerSurModele, (VAR, TypeDivisionGEP, ADivisionGEP),                            \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroDivisionGEP), (CONST, QString, ANom))     \
    METHODE(void, ModifierEffectif, (ENTREE, uint32_t, ANumeroDivisionGEP),                        \
            (ENTREE, uint32_t, AEffectif))                                                         \
    METHODE(void, ModifierProfesseurGEP, (ENTREE, uint32_t, ANumeroDivisionGEP),                   \
            (ENTREE, uint32_t, ANumeroProfPrincipal))                                              \
    METHODE(TPtr<IResultat>, ModifierProfesseurGEPTableau,                                         \
            (OUVERT, uint32_t, ATableauDivisionsGEP), (ENTREE, uint32_t, ANumeroProfPrincipal),    \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierTraite, (ENTREE, uint32_t, ANumeroDivisionGEP), (ENTREE, bool, ATraite)) \
    METHODE(TPtr<IResultat>, ModifierTraiteTableau, (OUVERT, uint32_t, ATableauDivisionsGEP),      \
            (ENTREE, bool, ATraite), (ENTREE, TypeOptionOperationTableau, AOption))                \
    METHODE(void, ModifierANFF, (ENTREE, uint32_t, ANumeroDivisionGEP), (CONST, QString, AANFF))   \
    METHODE(void, ModifierEtablissementBase, (ENTREE, uint32_t, ANumeroDivisionGEP),               \
            (ENTREE, uint32_t, ANumeroEtablissementBase))                                          \
    METHODE(void, ModifierContrat, (ENTREE, uint32_t, ANumeroDivisionGEP),                         \
            (ENTREE, uint32_t, ANumeroContrat))                                                    \
    METHODE(TPtr<IResultat>, ModifierContratTableau, (OUVERT, uint32_t, ATableauDivisions),        \
            (ENTREE, uint32_t, ANumeroContrat), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, TransfererDEtablissementsVersEtablissement,                                      \
            (ENTREE, uint32_t, ANumeroEtablissementDest),                                          \
            (OUVERT, uint32_t, ATableauEtablissements))                                            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroDivisionGEP),                               \
            (ENTREE, bool, ADeferencerGEP))                                                        \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauDivisionsGEP),           \
            (ENTREE, bool, ADeferencerGEP), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceDivisionGEP, IInterface, "{6A6F3D24-50A6-4025-9CEE-81FD71A1F18E}",
                      TAV_METHODES_IServiceDivisionGEP)

// It also answers the division checks through IServiceDivisionGEPVerifiee with the same
// rename and deletion.
class TServiceDivisionGEP : public TServiceDizudo,
                            public IServiceDivisionGEP,
                            public IServiceDivisionGEPVerifiee {
    TAV_INTERFACES(TServiceDivisionGEP, TServiceDizudo, IServiceDivisionGEP,
                   IServiceDivisionGEPVerifiee)
    TAV_CLASSE(TServiceDivisionGEP, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeDivisionGEP &ADivisionGEP, uint32_t &ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroDivisionGEP, const QString &ANom) override;
    void ModifierEffectif(uint32_t ANumeroDivisionGEP, uint32_t AEffectif) override;
    // 0 clears the principal teacher.
    void ModifierProfesseurGEP(uint32_t ANumeroDivisionGEP, uint32_t ANumeroProfPrincipal) override;
    TPtr<IResultat> ModifierProfesseurGEPTableau(std::span<const uint32_t> ATableauDivisionsGEP,
                                                 uint32_t ANumeroProfPrincipal,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierTraite(uint32_t ANumeroDivisionGEP, bool ATraite) override;
    TPtr<IResultat> ModifierTraiteTableau(std::span<const uint32_t> ATableauDivisionsGEP,
                                          bool ATraite,
                                          TypeOptionOperationTableau AOption) override;
    void ModifierANFF(uint32_t ANumeroDivisionGEP, const QString &AANFF) override;
    // 0 is refused.
    void ModifierEtablissementBase(uint32_t ANumeroDivisionGEP,
                                   uint32_t ANumeroEtablissementBase) override;
    // The groups whose contract follows their divisions are not brought up to date here.
    void ModifierContrat(uint32_t ANumeroDivisionGEP, uint32_t ANumeroContrat) override;
    TPtr<IResultat> ModifierContratTableau(std::span<const uint32_t> ATableauDivisions,
                                           uint32_t ANumeroContrat,
                                           TypeOptionOperationTableau AOption) override;
    // Every division of the sources moves; one the destination already has under its name
    // is deleted instead. No transaction: what moved before a refusal stays.
    void TransfererDEtablissementsVersEtablissement(
        uint32_t ANumeroEtablissementDest,
        std::span<const uint32_t> ATableauEtablissements) override;
    // All or nothing: the pupils of the division's establishment that bear its name, the
    // national pupils, classes and parts that point to it, its MEF links, its part divisions
    // (a class division's; one that cannot go does not stop the others), its national-group
    // rows and its national services go first. ADeferencerGEP also clears the division's
    // name on the classes and parts.
    void Supprimer(uint32_t ANumeroDivisionGEP, bool ADeferencerGEP) override;
    // Part divisions first, then class divisions, each kind in descending name order;
    // numbers of no live row are dropped.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDivisionsGEP,
                                     bool ADeferencerGEP,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    template <class F> void Changer(uint32_t ADivision, F AChanger);
    TPtr<IResultat> PourChaque(const std::function<void(uint32_t)> &AElement,
                               std::span<const uint32_t> ADivisions,
                               TypeOptionOperationTableau AOption);
};
