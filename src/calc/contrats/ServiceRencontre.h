#pragma once

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OptionOperationTableau.h"

#include "school/agenda/Rencontre.h"
#include "school/cours/EtatCours.h"
#include "school/types/Type3Etats.h"
#include "school/types/VoeuRencontre.h"

#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// What a meeting in the way may undergo when another is placed.
enum TypeOptionPoseRencontre : uint8_t { cRencontreDeposerVerrous, cRencontreDeplacerVerrous };
using TypeOptionsPoseRencontre =
    TEnsembleDe<TypeOptionPoseRencontre, cRencontreDeposerVerrous, cRencontreDeplacerVerrous>;

// The five placement operations the API shares with the direct service, slot for slot.
// ModifierDurees answers in ARefusees the meetings that did not take the duration; Placer
// and FairePlace answer whether the change was made.
#define TAV_OPERATIONS_RENCONTRE                                                                   \
    virtual void Verrouiller(std::span<const uint32_t> ARencontres) = 0;                           \
    virtual void Deverrouiller(std::span<const uint32_t> ARencontres) = 0;                         \
    virtual void ModifierDurees(std::span<const uint32_t> ARencontres, uint32_t ADuree,            \
                                TCardinalDynArray &ARefusees,                                      \
                                const TypeOptionsPoseRencontre &AOptions) = 0;                     \
    virtual bool Placer(uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace,           \
                        uint32_t ADuree, bool AForcer,                                             \
                        const TypeOptionsPoseRencontre &AOptions) = 0;                             \
    virtual bool FairePlace(uint32_t ANumeroRencontre, uint32_t APlace, uint32_t ADuree,           \
                            bool AForcerVerrous) = 0;

// The parent-teacher meetings: creation, placement on the grid of their session with its
// rules, wishes and validations, subjects, guardians, the generation of a session's meetings
// and deletion. Refusals are raised (EErreurRencontre and the general refusals); the
// operations over an array of meetings report each failure in their result instead, as
// AOption says. Every number is a row number: meetings, sessions, pupils, teachers, classes,
// subjects and guardians by the parameter's name. The meeting service implements it.
struct IServiceRencontreDirect : IInterface {
    TAV_GUID("{88B8F93E-CD40-4D06-9F3A-7BF01994287C}")
    virtual void CreerSurModele(const TypeRencontre &ARencontre, uint32_t &ANumeroCree) = 0;
    virtual void Creer(uint32_t ANumeroSessionRencontre, uint32_t ANumeroEleve,
                       uint32_t ANumeroProfesseur, uint32_t &ANumeroCree) = 0;
    virtual void Dupliquer(uint32_t ANumeroRencontreSrc, uint32_t &ANumeroCree) = 0;
    virtual void ModifierMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) = 0;
    virtual TPtr<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauRencontres,
                                                   uint32_t ANumeroMatiere,
                                                   TypeOptionOperationTableau AOption) = 0;
    TAV_OPERATIONS_RENCONTRE
    virtual void ModifierVoeuEleveEtValidation(uint32_t ANumeroRencontre,
                                               TypeVoeuRencontre AVoeuEleve) = 0;
    virtual void ModifierVoeuEleve(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuEleve) = 0;
    virtual TPtr<IResultat> ModifierVoeuEleveEtValidationTableau(
        std::span<const uint32_t> ATableauRencontres, TypeVoeuRencontre AVoeuEleve,
        uint32_t ANumeroSessionRencontre, TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat>
    ModifierValidationVoeuEleveTableau(std::span<const uint32_t> ATableauRencontres,
                                       bool AEstDefinitif, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierVoeuProfesseurEtValidation(uint32_t ANumeroRencontre,
                                                    TypeVoeuRencontre AVoeuProfesseur) = 0;
    virtual void ModifierVoeuProfesseur(uint32_t ANumeroRencontre,
                                        TypeVoeuRencontre AVoeuProfesseur) = 0;
    virtual TPtr<IResultat> ModifierVoeuProfesseurEtValidationTableau(
        std::span<const uint32_t> ATableauRencontres, TypeVoeuRencontre AVoeuProfesseur,
        uint32_t ANumeroSessionRencontre, TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat>
    ModifierValidationVoeuProfTableau(std::span<const uint32_t> ATableauRencontres,
                                      bool AEstDefinitif, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierValidationVoeuEleve(uint32_t ANumeroRencontre, bool AEstDefinitif) = 0;
    virtual void ModifierValidationVoeuProf(uint32_t ANumeroRencontre, bool AEstDefinitif) = 0;
    virtual void ModifierEstIndispensable(uint32_t ANumeroRencontre, bool AEstIndispensable) = 0;
    virtual void ModifierAEuLieu(uint32_t ANumeroRencontre, Type3Etats AAEuLieu) = 0;
    virtual TPtr<IResultat> ModifierAEuLieuTableau(std::span<const uint32_t> ATableauRencontres,
                                                   Type3Etats AAEuLieu,
                                                   TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCreationManuelle(uint32_t ANumeroRencontre, bool ACreationManuelle) = 0;
    virtual void ModifierMatiereUtilisateur(uint32_t ANumeroRencontre,
                                            uint32_t ANumeroMatiereUtilisateur) = 0;
    virtual TPtr<IResultat>
    ModifierMatiereUtilisateurTableau(std::span<const uint32_t> ATableauRencontres,
                                      uint32_t ANumeroMatiereUtilisateur,
                                      TypeOptionOperationTableau AOption) = 0;
    virtual void
    ModifierMatieresUtilisateur(uint32_t ANumeroRencontre,
                                std::span<const uint32_t> AMatieresUtilisateurs,
                                std::span<const uint32_t> AMatieresUtilisateursAConserver) = 0;
    virtual TPtr<IResultat>
    ModifierMatieresUtilisateurTableau(std::span<const uint32_t> ATableauRencontres,
                                       std::span<const uint32_t> AMatieresUtilisateur,
                                       std::span<const uint32_t> AMatieresUtilisateursAConserver,
                                       TypeOptionOperationTableau AOption) = 0;
    virtual void RemplacerResponsableAVenirDEleve(uint32_t ANumeroEleve,
                                                  uint32_t ANumeroAncienResponsable,
                                                  uint32_t ANumeroNouveauResponsable) = 0;
    virtual void RemplacerResponsableDeRencontre(uint32_t ANumeroRencontre,
                                                 uint32_t ANumeroAncienResponsable,
                                                 uint32_t ANumeroNouveauResponsable) = 0;
    // AChoixResponsable: 1 the first guardian, 2 the second, 3 both, any other none.
    virtual void MAJDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession,
                                      uint32_t AChoixResponsable) = 0;
    virtual void ActualiserDeClassePourSession(uint32_t ANumeroClasse, uint32_t ANumeroSession) = 0;
    virtual void SeparerResponsablesDElevePourSession(uint32_t ANumeroEleve,
                                                      uint32_t ANumeroSession) = 0;
    virtual void ReunirResponsablesDElevePourSession(uint32_t ANumeroEleve,
                                                     uint32_t ANumeroSession) = 0;
    virtual void ActualiserDeSession(uint32_t ANumeroSession) = 0;
    virtual void DepositionnerHorsSession(uint32_t ANumeroSession) = 0;
    virtual void DepositionnerSession(uint32_t ANumeroSession) = 0;
    virtual void RecalerPlaceApresModifDebutSession(uint32_t ANumeroSession, uint32_t ADebut) = 0;
    virtual void Supprimer(std::span<const uint32_t> ANumerosRencontre) = 0;
    virtual void SupprimerOuDetacherResponsable(uint32_t ANumeroRencontre,
                                                uint32_t ANumeroResponsable) = 0;
    virtual TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRencontres,
                                             TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat>
    SupprimerOuDetacherResponsableTableau(std::span<const uint32_t> ATableauRencontre,
                                          uint32_t ANumeroResponsable,
                                          TypeOptionOperationTableau AOption) = 0;

protected:
    ~IServiceRencontreDirect() = default;
};

// The meeting grids' operations: the direct ones with the publisher's notifications held as
// one block; ModifierDurees empties ARefusees first.
struct IServiceRencontre : IInterface {
    TAV_GUID("{6677FE23-85AD-4129-883F-41752E39E74A}")
    TAV_OPERATIONS_RENCONTRE
    // Off the grid: placed to be placed (APoser) at place 1440, beyond every meeting grid.
    virtual bool Deposer(uint32_t ANumeroRencontre, const TypeOptionsPoseRencontre &AOptions) = 0;

protected:
    ~IServiceRencontre() = default;
};
