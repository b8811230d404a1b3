#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/eleves/GenreAuthentifiant.h"
#include "school/familles/Responsable.h"
#include "school/requetes/RequetesAuthentifiant.h"

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The login modes cross a call by name.
TAV_INFO_TYPE_ENUMERATION(TypeModeCalculLogin, u"MCL_Nom", u"MCL_3LettresNomEt2LettresPrenom",
                          u"MCL_Aleatoire", u"MCL_InitialeNomEtPrenomEntier")

// A guardian of that name, first names, civility and first address line exists already; it
// carries no message, callers recognise its class.
TAV_EXCEPTION_SERIALISABLE(EHomonymeDetecte, EExceptionSerialisable)

// The guardians of the base: creation with contact details and credentials, whole-record
// changes and the deletion of everything that names a guardian.
#define TAV_METHODES_IServiceResponsable(METHODE)                                                  \
    METHODE(void, Creer, (CONST, QString, ANom), (CONST, QString, APrenoms),                       \
            (CONST, QString, AAdresse1), (ENTREE, uint32_t, ANumeroCivilite),                      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, CreerAvecInfosComplet, (CONST, QString, ANom), (CONST, QString, APrenoms),       \
            (CONST, TDateTime, ADateNaissance), (CONST, QString, ANumeroInsee),                    \
            (ENTREE, uint32_t, ANumeroSituation), (ENTREE, uint32_t, ANumeroCivilite),             \
            (ENTREE, uint32_t, ANumeroProfession), (ENTREE, uint32_t, AIdPrv),                     \
            (ENTREE, bool, ADestinataireInfosGenerales), (ENTREE, uint32_t, ANbEnfantsACharge),    \
            (ENTREE, uint32_t, ANbEnfantsSecondDegre),                                             \
            (ENTREE, uint32_t, ANbEnfantsEtablissement), (ENTREE, uint32_t, AIdentSconet),         \
            (CONST, QString, ANomDeNaissance), (VAR, TypeCoordonnees, ACoordonnees),               \
            (VAR, TypeAuthentifiant, AAuthentifiant), (VAR, TypeAuthentifiant, AAuthentifiantENT), \
            (ENTREE, bool, AEstMembreDuCA), (SORTIE, uint32_t, ANumeroCree))                       \
    METHODE(void, CreerAvecInfosCompletAuthDefaut, (CONST, QString, ANom),                         \
            (CONST, QString, APrenoms), (CONST, TDateTime, ADateNaissance),                        \
            (CONST, QString, ANumeroInsee), (ENTREE, uint32_t, ANumeroSituation),                  \
            (ENTREE, uint32_t, ANumeroCivilite), (ENTREE, uint32_t, ANumeroProfession),            \
            (ENTREE, uint32_t, AIdPrv), (ENTREE, bool, ADestinataireInfosGenerales),               \
            (ENTREE, uint32_t, ANbEnfantsACharge), (ENTREE, uint32_t, ANbEnfantsSecondDegre),      \
            (ENTREE, uint32_t, ANbEnfantsEtablissement), (ENTREE, uint32_t, AIdentSconet),         \
            (CONST, QString, ANomDeNaissance), (VAR, TypeCoordonnees, ACoordonnees),               \
            (ENTREE, bool, AEstMembreDuCA), (SORTIE, uint32_t, ANumeroCree))                       \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroResponsable),                       \
            (VAR, TypeResponsable, AResponsable))                                                  \
    METHODE(void, ModifierSurModeleAvecCoordonnees, (ENTREE, uint32_t, ANumeroResponsable),        \
            (VAR, TypeResponsable, AResponsable), (VAR, TypeCoordonnees, ACoordonnees))            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroResponsable))                               \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauResponsables),           \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, EnleverContraintesDelegue, (ENTREE, uint32_t, ANumeroResponsable),               \
            (ENTREE, bool, ALaisserDansAnciensConseils))                                           \
    METHODE(void, AffecterAuthentifiantInitialDeGenre, (ENTREE, uint32_t, ANumeroResponsable),     \
            (ENTREE, TypeGenreAuthentifiant, AGenreAuthentifiant))                                 \
    METHODE(void, AffecterAuthentifiantParDefaut, (ENTREE, uint32_t, ANumeroResponsable))          \
    METHODE(void, AffecterAuthentifiantENTParDefaut, (ENTREE, uint32_t, ANumeroResponsable))       \
    METHODE(void, AffecterAuthentifiantCASParDefaut, (ENTREE, uint32_t, ANumeroResponsable))       \
    METHODE(void, ModifierAuthentifiant, (ENTREE, uint32_t, ANumeroResponsable),                   \
            (VAR, TypeAuthentifiant, AAuthentifiant), (ENTREE, bool, AActualiserDate))             \
    METHODE(void, ModifierAuthentifiantENT, (ENTREE, uint32_t, ANumeroResponsable),                \
            (VAR, TypeAuthentifiant, AAuthentifiantENT), (ENTREE, bool, AActualiserDate))          \
    METHODE(void, ModifierAuthentifiantCAS, (ENTREE, uint32_t, ANumeroResponsable),                \
            (VAR, TypeAuthentifiant, AAuthentifiantCAS), (ENTREE, bool, AActualiserDate))          \
    METHODE(void, ModifierAuthentifiantImportENT, (ENTREE, uint32_t, ANumeroResponsable),          \
            (VAR, TypeAuthentifiant, AAuthentifiantImportENT), (ENTREE, bool, AActualiserDate))    \
    METHODE(void, SupprimerAuthentifiantImportENT, (ENTREE, uint32_t, ANumeroResponsable))         \
    METHODE(TPtr<IResultat>, SupprimerAuthentifiantImportENTtableau,                               \
            (OUVERT, uint32_t, ATableauResponsables),                                              \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ModifierLogin, (ENTREE, uint32_t, ANumeroResponsable),                \
            (CONST, TypeLoginChiffre, ALogin))                                                     \
    METHODE(TPtr<IResultat>, ModifierLoginENT, (ENTREE, uint32_t, ANumeroResponsable),             \
            (CONST, TypeLoginChiffre, ALoginENT))                                                  \
    METHODE(TPtr<IResultat>, ModifierLoginCAS, (ENTREE, uint32_t, ANumeroResponsable),             \
            (CONST, TypeLoginChiffre, ALoginCAS))                                                  \
    METHODE(TPtr<IResultat>, ModifierMotDePasse, (ENTREE, uint32_t, ANumeroResponsable),           \
            (CONST, TypeMotDePasseChiffre, AMotDePasse), (ENTREE, bool, AMasquerMotDePasse))       \
    METHODE(TPtr<IResultat>, ModifierLoginSelonModeTableau,                                        \
            (OUVERT, uint32_t, ATableauResponsables), (ENTREE, TypeModeCalculLogin, AMode),        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ModifierLoginENTTableau, (OUVERT, uint32_t, ATableauResponsables),    \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ModifierMotDePasseAleatoireTableau,                                   \
            (OUVERT, uint32_t, ATableauResponsables),                                              \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceResponsable, IInterface, "{26482D83-A4FC-4BD9-8887-A4F9CEDB65AB}",
                      TAV_METHODES_IServiceResponsable)
