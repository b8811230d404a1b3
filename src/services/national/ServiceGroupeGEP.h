#pragma once

// The national groups as the national pupil files of an establishment describe them: single
// fields, the move between establishments and the deletion with every row that names them.

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/etablissement/GroupeGEP.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The plain changes read the row, set one field and write it back: no article check, the
// table's unique key and references refuse what they must. The arrays count one success per
// national group and open no transaction.
#define TAV_METHODES_IServiceGroupeGEP(METHODE)                                                    \
    METHODE(void, CreerSurModele, (VAR, TypeGroupeGEP, AGroupeGEP),                                \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroEtablissementBase), (CONST, QString, ANom),     \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroGroupeGEP), (CONST, QString, ANom))       \
    METHODE(void, ModifierEffectif, (ENTREE, uint32_t, ANumeroGroupeGEP),                          \
            (ENTREE, uint32_t, AEffectif))                                                         \
    METHODE(void, ModifierTraite, (ENTREE, uint32_t, ANumeroGroupeGEP), (ENTREE, bool, ATraite))   \
    METHODE(void, ModifierANFF, (ENTREE, uint32_t, ANumeroGroupeGEP), (CONST, QString, AANFF))     \
    METHODE(void, ModifierEtablissementBase, (ENTREE, uint32_t, ANumeroGroupeGEP),                 \
            (ENTREE, uint32_t, ANumeroEtablissementBase))                                          \
    METHODE(void, ModifierContrat, (ENTREE, uint32_t, ANumeroGroupeGEP),                           \
            (ENTREE, uint32_t, ANumeroContrat))                                                    \
    METHODE(TPtr<IResultat>, ModifierContratTableau, (OUVERT, uint32_t, ATableauGroupes),          \
            (ENTREE, uint32_t, ANumeroContrat), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, TransfererDEtablissementsVersEtablissement,                                      \
            (ENTREE, uint32_t, ANumeroEtablissementDest),                                          \
            (OUVERT, uint32_t, ATableauEtablissements))                                            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroGroupeGEP), (ENTREE, bool, ADeferencerGEP)) \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauGroupesGEP),             \
            (ENTREE, bool, ADeferencerGEP), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceGroupeGEP, IInterface, "{A71F217C-94E9-489E-B062-0A1897E8B85B}",
                      TAV_METHODES_IServiceGroupeGEP)

class TServiceGroupeGEP : public TServiceDizudo, public IServiceGroupeGEP {
    TAV_INTERFACES(TServiceGroupeGEP, TServiceDizudo, IServiceGroupeGEP)
    TAV_CLASSE(TServiceGroupeGEP, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeGroupeGEP &AGroupeGEP, uint32_t &ANumeroCree) override;
    void Creer(uint32_t ANumeroEtablissementBase, const QString &ANom,
               uint32_t &ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroGroupeGEP, const QString &ANom) override;
    void ModifierEffectif(uint32_t ANumeroGroupeGEP, uint32_t AEffectif) override;
    void ModifierTraite(uint32_t ANumeroGroupeGEP, bool ATraite) override;
    void ModifierANFF(uint32_t ANumeroGroupeGEP, const QString &AANFF) override;
    // 0 is refused.
    void ModifierEtablissementBase(uint32_t ANumeroGroupeGEP,
                                   uint32_t ANumeroEtablissementBase) override;
    void ModifierContrat(uint32_t ANumeroGroupeGEP, uint32_t ANumeroContrat) override;
    TPtr<IResultat> ModifierContratTableau(std::span<const uint32_t> ATableauGroupes,
                                           uint32_t ANumeroContrat,
                                           TypeOptionOperationTableau AOption) override;
    // Every national group of the sources moves; one whose name the destination already has
    // is deleted instead. No transaction: what moved before a refusal stays.
    void TransfererDEtablissementsVersEtablissement(
        uint32_t ANumeroEtablissementDest,
        std::span<const uint32_t> ATableauEtablissements) override;
    // All or nothing: the groups in correspondence are released (ADeferencerGEP also clears
    // the national name they copied), the division and pupil rows and the national services
    // of the group go first. The parts keep their divisions.
    void Supprimer(uint32_t ANumeroGroupeGEP, bool ADeferencerGEP) override;
    // In array order.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauGroupesGEP,
                                     bool ADeferencerGEP,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    template <class F> void Changer(uint32_t AGroupe, F AChanger);
};
