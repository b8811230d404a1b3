#pragma once

// The customised teaching teams of classes: rows that add a teacher or staff member to a
// class's computed team or take a teacher out of it, and the two whole-class operations that
// turn a wanted list into such rows.

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/enseignements/PersonnalisationEquipePedagogique.h"
#include "school/types/GenreRessource.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The wanted people cross the proxy as a whole record; only the teachers and staff members
// are read.
TAV_INFO_TYPE_ENREGISTREMENT(TypeGenreRessourceEtIndice, TAV_CHAMP(Genre), TAV_CHAMP(Indice))
TAV_INFO_TYPE_ENREGISTREMENT(TypeRecNumerosRessourcesParGenre, TAV_CHAMP(NumerosProfesseur),
                             TAV_CHAMP(NumerosGroupe), TAV_CHAMP(NumerosClasse),
                             TAV_CHAMP(NumerosPartieDivision), TAV_CHAMP(NumerosSalle),
                             TAV_CHAMP(NumerosPersonnel), TAV_CHAMP(NumerosMateriel),
                             TAV_CHAMP(Permutation))

#define TAV_METHODES_IServiceEquipePedagogiquePersonnalisee(METHODE)                               \
    METHODE(void, Creer, (ENTREE, TypeGenreRessource, AGenreRessource),                            \
            (ENTREE, uint32_t, ANumeroRessource), (ENTREE, uint32_t, ANumeroClasse),               \
            (ENTREE, TypePersonnalisationEquipePedagogique, APersonnalisation),                    \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierPersonnalisation,                                                        \
            (ENTREE, uint32_t, ANumeroEquipePedagogiquePersonnalisee),                             \
            (ENTREE, TypePersonnalisationEquipePedagogique, APersonnalisation))                    \
    METHODE(TPtr<IResultat>, ModifierPersonnalisationTableau,                                      \
            (OUVERT, uint32_t, ATableauEquipePedagogiquePersonnalisee),                            \
            (ENTREE, TypePersonnalisationEquipePedagogique, APersonnalisation),                    \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroEquipePedagogiquePersonnalisee))            \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauEquipePedagogiquePersonnalisee),                            \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, PersonnaliserPourClasse, (ENTREE, uint32_t, ANumeroClasse),                      \
            (CONST, TypeRecNumerosRessourcesParGenre, ATableauEquipiersAPersonnaliser))            \
    METHODE(void, SupprimerPourClasse, (ENTREE, uint32_t, ANumeroClasse),                          \
            (CONST, TypeRecNumerosRessourcesParGenre, ATableauEquipiersASupprimer))
TAV_INTERFACE_DECRITE(IServiceEquipePedagogiquePersonnalisee, IInterface,
                      "{05CFBD96-891A-4860-86AB-ED9230A5AFA0}",
                      TAV_METHODES_IServiceEquipePedagogiquePersonnalisee)

class TServiceEquipePedagogiquePersonnalisee : public TServiceDizudo,
                                               public IServiceEquipePedagogiquePersonnalisee {
    TAV_INTERFACES(TServiceEquipePedagogiquePersonnalisee, TServiceDizudo,
                   IServiceEquipePedagogiquePersonnalisee)
    TAV_CLASSE(TServiceEquipePedagogiquePersonnalisee, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Teachers and staff members only: another genre creates nothing and answers 0. A second
    // customisation of one person in one class is the table's unique-key refusal.
    void Creer(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
               uint32_t ANumeroClasse, TypePersonnalisationEquipePedagogique APersonnalisation,
               uint32_t &ANumeroCree) override;
    void ModifierPersonnalisation(uint32_t ANumeroEquipePedagogiquePersonnalisee,
                                  TypePersonnalisationEquipePedagogique APersonnalisation) override;
    // Under OOT_AnnulerSiErreur one transaction around the whole array.
    TPtr<IResultat> ModifierPersonnalisationTableau(
        std::span<const uint32_t> ATableauEquipePedagogiquePersonnalisee,
        TypePersonnalisationEquipePedagogique APersonnalisation,
        TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroEquipePedagogiquePersonnalisee) override;
    TPtr<IResultat>
    SupprimerTableau(std::span<const uint32_t> ATableauEquipePedagogiquePersonnalisee,
                     TypeOptionOperationTableau AOption) override;
    // The class's rows rebuilt so that its team is the wanted people: computed teachers left
    // out taken out, others added; a teacher added by hand and wanted stays added.
    void PersonnaliserPourClasse(uint32_t ANumeroClasse,
                                 const TypeRecNumerosRessourcesParGenre &AEquipiers) override;
    // The people taken out of the class's team. A teacher already taken out is left as he
    // is: a second row would meet the unique key and undo the whole call.
    void SupprimerPourClasse(uint32_t ANumeroClasse,
                             const TypeRecNumerosRessourcesParGenre &AEquipiers) override;

protected:
    void DefinirProxies() override;
};
