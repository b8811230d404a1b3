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
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// What a meeting in the way may undergo when another is placed.
enum TypeOptionPoseRencontre : uint8_t { cRencontreDeposerVerrous, cRencontreDeplacerVerrous };
TAV_INFO_TYPE_ENUMERATION(TypeOptionPoseRencontre, u"cRencontreDeposerVerrous",
                          u"cRencontreDeplacerVerrous")
using TypeOptionsPoseRencontre =
    TEnsembleDe<TypeOptionPoseRencontre, cRencontreDeposerVerrous, cRencontreDeplacerVerrous>;
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsPoseRencontre, TypeOptionPoseRencontre, 0, 1)

// The five placement operations of the grids, as the direct service declares them too.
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
// MAJDElevePourSession's AChoixResponsable: 1 the first guardian, 2 the second, 3 both, any
// other none.
#define TAV_METHODES_IServiceRencontreDirect(METHODE)                                              \
    METHODE(void, CreerSurModele, (CONST, TypeRencontre, ARencontre),                              \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSessionRencontre),                              \
            (ENTREE, uint32_t, ANumeroEleve), (ENTREE, uint32_t, ANumeroProfesseur),               \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Dupliquer, (ENTREE, uint32_t, ANumeroRencontreSrc),                              \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierMatiere, (ENTREE, uint32_t, ANumeroRencontre),                           \
            (ENTREE, uint32_t, ANumeroMatiere))                                                    \
    METHODE(TPtr<IResultat>, ModifierMatiereTableau, (OUVERT, uint32_t, ATableauRencontres),       \
            (ENTREE, uint32_t, ANumeroMatiere), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, Verrouiller, (OUVERT, uint32_t, ARencontres))                                    \
    METHODE(void, Deverrouiller, (OUVERT, uint32_t, ARencontres))                                  \
    METHODE(void, ModifierDurees, (OUVERT, uint32_t, ARencontres), (ENTREE, uint32_t, ADuree),     \
            (SORTIE, TCardinalDynArray, ARefusees), (CONST, TypeOptionsPoseRencontre, AOptions))   \
    METHODE(bool, Placer, (ENTREE, uint32_t, ANumeroRencontre), (ENTREE, TypeEtatCours, AEtat),    \
            (ENTREE, uint32_t, APlace), (ENTREE, uint32_t, ADuree), (ENTREE, bool, AForcer),       \
            (CONST, TypeOptionsPoseRencontre, AOptions))                                           \
    METHODE(bool, FairePlace, (ENTREE, uint32_t, ANumeroRencontre), (ENTREE, uint32_t, APlace),    \
            (ENTREE, uint32_t, ADuree), (ENTREE, bool, AForcerVerrous))                            \
    METHODE(void, ModifierVoeuEleveEtValidation, (ENTREE, uint32_t, ANumeroRencontre),             \
            (ENTREE, TypeVoeuRencontre, AVoeuEleve))                                               \
    METHODE(void, ModifierVoeuEleve, (ENTREE, uint32_t, ANumeroRencontre),                         \
            (ENTREE, TypeVoeuRencontre, AVoeuEleve))                                               \
    METHODE(TPtr<IResultat>, ModifierVoeuEleveEtValidationTableau,                                 \
            (OUVERT, uint32_t, ATableauRencontres), (ENTREE, TypeVoeuRencontre, AVoeuEleve),       \
            (ENTREE, uint32_t, ANumeroSessionRencontre),                                           \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ModifierValidationVoeuEleveTableau,                                   \
            (OUVERT, uint32_t, ATableauRencontres), (ENTREE, bool, AEstDefinitif),                 \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierVoeuProfesseurEtValidation, (ENTREE, uint32_t, ANumeroRencontre),        \
            (ENTREE, TypeVoeuRencontre, AVoeuProfesseur))                                          \
    METHODE(void, ModifierVoeuProfesseur, (ENTREE, uint32_t, ANumeroRencontre),                    \
            (ENTREE, TypeVoeuRencontre, AVoeuProfesseur))                                          \
    METHODE(TPtr<IResultat>, ModifierVoeuProfesseurEtValidationTableau,                            \
            (OUVERT, uint32_t, ATableauRencontres), (ENTREE, TypeVoeuRencontre, AVoeuProfesseur),  \
            (ENTREE, uint32_t, ANumeroSessionRencontre),                                           \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ModifierValidationVoeuProfTableau,                                    \
            (OUVERT, uint32_t, ATableauRencontres), (ENTREE, bool, AEstDefinitif),                 \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierValidationVoeuEleve, (ENTREE, uint32_t, ANumeroRencontre),               \
            (ENTREE, bool, AEstDefinitif))                                                         \
    METHODE(void, ModifierValidationVoeuProf, (ENTREE, uint32_t, ANumeroRencontre),                \
            (ENTREE, bool, AEstDefinitif))                                                         \
    METHODE(void, ModifierEstIndispensable, (ENTREE, uint32_t, ANumeroRencontre),                  \
            (ENTREE, bool, AEstIndispensable))                                                     \
    METHODE(void, ModifierAEuLieu, (ENTREE, uint32_t, ANumeroRencontre),                           \
            (ENTREE, Type3Etats, AAEuLieu))                                                        \
    METHODE(TPtr<IResultat>, ModifierAEuLieuTableau, (OUVERT, uint32_t, ATableauRencontres),       \
            (ENTREE, Type3Etats, AAEuLieu), (ENTREE, TypeOptionOperationTableau, AOption))         \
    METHODE(void, ModifierCreationManuelle, (ENTREE, uint32_t, ANumeroRencontre),                  \
            (ENTREE, bool, ACreationManuelle))                                                     \
    METHODE(void, ModifierMatiereUtilisateur, (ENTREE, uint32_t, ANumeroRencontre),                \
            (ENTREE, uint32_t, ANumeroMatiereUtilisateur))                                         \
    METHODE(TPtr<IResultat>, ModifierMatiereUtilisateurTableau,                                    \
            (OUVERT, uint32_t, ATableauRencontres), (ENTREE, uint32_t, ANumeroMatiereUtilisateur), \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierMatieresUtilisateur, (ENTREE, uint32_t, ANumeroRencontre),               \
            (OUVERT, uint32_t, AMatieresUtilisateurs),                                             \
            (OUVERT, uint32_t, AMatieresUtilisateursAConserver))                                   \
    METHODE(TPtr<IResultat>, ModifierMatieresUtilisateurTableau,                                   \
            (OUVERT, uint32_t, ATableauRencontres), (OUVERT, uint32_t, AMatieresUtilisateur),      \
            (OUVERT, uint32_t, AMatieresUtilisateursAConserver),                                   \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, RemplacerResponsableAVenirDEleve, (ENTREE, uint32_t, ANumeroEleve),              \
            (ENTREE, uint32_t, ANumeroAncienResponsable),                                          \
            (ENTREE, uint32_t, ANumeroNouveauResponsable))                                         \
    METHODE(void, RemplacerResponsableDeRencontre, (ENTREE, uint32_t, ANumeroRencontre),           \
            (ENTREE, uint32_t, ANumeroAncienResponsable),                                          \
            (ENTREE, uint32_t, ANumeroNouveauResponsable))                                         \
    METHODE(void, MAJDElevePourSession, (ENTREE, uint32_t, ANumeroEleve),                          \
            (ENTREE, uint32_t, ANumeroSession), (ENTREE, uint32_t, AChoixResponsable))             \
    METHODE(void, ActualiserDeClassePourSession, (ENTREE, uint32_t, ANumeroClasse),                \
            (ENTREE, uint32_t, ANumeroSession))                                                    \
    METHODE(void, SeparerResponsablesDElevePourSession, (ENTREE, uint32_t, ANumeroEleve),          \
            (ENTREE, uint32_t, ANumeroSession))                                                    \
    METHODE(void, ReunirResponsablesDElevePourSession, (ENTREE, uint32_t, ANumeroEleve),           \
            (ENTREE, uint32_t, ANumeroSession))                                                    \
    METHODE(void, ActualiserDeSession, (ENTREE, uint32_t, ANumeroSession))                         \
    METHODE(void, DepositionnerHorsSession, (ENTREE, uint32_t, ANumeroSession))                    \
    METHODE(void, DepositionnerSession, (ENTREE, uint32_t, ANumeroSession))                        \
    METHODE(void, RecalerPlaceApresModifDebutSession, (ENTREE, uint32_t, ANumeroSession),          \
            (ENTREE, uint32_t, ADebut))                                                            \
    METHODE(void, Supprimer, (OUVERT, uint32_t, ANumerosRencontre))                                \
    METHODE(void, SupprimerOuDetacherResponsable, (ENTREE, uint32_t, ANumeroRencontre),            \
            (ENTREE, uint32_t, ANumeroResponsable))                                                \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRencontres),             \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SupprimerOuDetacherResponsableTableau,                                \
            (OUVERT, uint32_t, ATableauRencontre), (ENTREE, uint32_t, ANumeroResponsable),         \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRencontreDirect, IInterface, "{88B8F93E-CD40-4D06-9F3A-7BF01994287C}",
                      TAV_METHODES_IServiceRencontreDirect)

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
