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
// changes, the deletion of everything that names a guardian, one field of the row or of its
// contact details at a time (the contact row made on the first change), the SMS recipients
// recomputed from the pupil links and the private identifier reserved.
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
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SupprimerSansConvocationEtSansEleve,                                  \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierNom, (ENTREE, uint32_t, ANumeroResponsable), (CONST, QString, ANom))     \
    METHODE(void, ModifierNomDeNaissance, (ENTREE, uint32_t, ANumeroResponsable),                  \
            (CONST, QString, ANomDeNaissance))                                                     \
    METHODE(void, ModifierPrenoms, (ENTREE, uint32_t, ANumeroResponsable),                         \
            (CONST, QString, APrenoms))                                                            \
    METHODE(void, ModifierDateNaissance, (ENTREE, uint32_t, ANumeroResponsable),                   \
            (CONST, TDateTime, ADateNaissance))                                                    \
    METHODE(void, ModifierNumeroInsee, (ENTREE, uint32_t, ANumeroResponsable),                     \
            (CONST, QString, AInsee))                                                              \
    METHODE(void, ModifierCivilite, (ENTREE, uint32_t, ANumeroResponsable),                        \
            (ENTREE, uint32_t, ANumeroCivilite))                                                   \
    METHODE(TPtr<IResultat>, ModifierCiviliteTableau, (OUVERT, uint32_t, ATableauResponsables),    \
            (ENTREE, uint32_t, ANumeroCivilite), (ENTREE, TypeOptionOperationTableau, AOption))    \
    METHODE(void, ModifierSituation, (ENTREE, uint32_t, ANumeroResponsable),                       \
            (ENTREE, uint32_t, ANumeroSituation))                                                  \
    METHODE(TPtr<IResultat>, ModifierSituationTableau, (OUVERT, uint32_t, ATableauResponsables),   \
            (ENTREE, uint32_t, ANumeroSituation), (ENTREE, TypeOptionOperationTableau, AOption))   \
    METHODE(void, ModifierProfession, (ENTREE, uint32_t, ANumeroResponsable),                      \
            (ENTREE, uint32_t, ANumeroProfession))                                                 \
    METHODE(TPtr<IResultat>, ModifierProfessionTableau, (OUVERT, uint32_t, ATableauResponsables),  \
            (ENTREE, uint32_t, ANumeroProfession), (ENTREE, TypeOptionOperationTableau, AOption))  \
    METHODE(void, ModifierIdPrv, (ENTREE, uint32_t, ANumeroResponsable),                           \
            (ENTREE, uint32_t, AIdPrv))                                                            \
    METHODE(void, ModifierIdentSconet, (ENTREE, uint32_t, ANumeroResponsable),                     \
            (ENTREE, uint32_t, AIdentSconet))                                                      \
    METHODE(void, ModifierO365, (ENTREE, uint32_t, ANumeroResponsable),                            \
            (ENTREE, uint32_t, ANumeroO365))                                                       \
    METHODE(void, ModifierNbEnfantsACharge, (ENTREE, uint32_t, ANumeroResponsable),                \
            (ENTREE, uint32_t, ANbEnfantsACharge))                                                 \
    METHODE(void, ModifierNbEnfantsSecondDegre, (ENTREE, uint32_t, ANumeroResponsable),            \
            (ENTREE, uint32_t, ANbEnfantsSecondDegre))                                             \
    METHODE(void, ModifierNbEnfantsEtablissement, (ENTREE, uint32_t, ANumeroResponsable),          \
            (ENTREE, uint32_t, ANbEnfantsEtablissement))                                           \
    METHODE(void, ModifierDestinataireInfosGenerales, (ENTREE, uint32_t, ANumeroResponsable),      \
            (ENTREE, bool, ADestinataireInfosGenerales))                                           \
    METHODE(TPtr<IResultat>, ModifierDestinataireInfosGeneralesTableau,                            \
            (OUVERT, uint32_t, ATableauResponsables), (ENTREE, bool, ADestinataireInfosGenerales), \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierInterdictionReponseMessage, (ENTREE, uint32_t, ANumeroResponsable),      \
            (ENTREE, bool, AInterdictionReponseMessage))                                           \
    METHODE(TPtr<IResultat>, ModifierInterdictionReponseMessageTableau,                            \
            (OUVERT, uint32_t, ATableauResponsables), (ENTREE, bool, AInterdictionReponseMessage), \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierEstMembreDuCA, (ENTREE, uint32_t, ANumeroResponsable),                   \
            (ENTREE, bool, AEstMembreDuCA))                                                        \
    METHODE(TPtr<IResultat>, ModifierEstMembreDuCATableau,                                         \
            (OUVERT, uint32_t, ANumerosResponsables), (ENTREE, bool, AEstMembreDuCA),              \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierInfosImportSiecle, (ENTREE, uint32_t, ANumeroResponsable),               \
            (CONST, TDateTime, ADateImportSiecle),                                                 \
            (CONST, TypeModificationsSiecleResponsable, AModificationsSiecle))                     \
    METHODE(TPtr<IResultat>, ModifierInfosImportSiecleTableau,                                     \
            (OUVERT, uint32_t, ATableauResponsables), (CONST, TDateTime, ADateImportSiecle),       \
            (CONST, TypeModificationsSiecleResponsable, AModificationsSiecle),                     \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierAdresse1, (ENTREE, uint32_t, ANumeroResponsable),                        \
            (CONST, QString, AAdresse1))                                                           \
    METHODE(void, ModifierAdresse2, (ENTREE, uint32_t, ANumeroResponsable),                        \
            (CONST, QString, AAdresse2))                                                           \
    METHODE(void, ModifierAdresse3, (ENTREE, uint32_t, ANumeroResponsable),                        \
            (CONST, QString, AAdresse3))                                                           \
    METHODE(void, ModifierAdresse4, (ENTREE, uint32_t, ANumeroResponsable),                        \
            (CONST, QString, AAdresse4))                                                           \
    METHODE(void, ModifierCodePostal, (ENTREE, uint32_t, ANumeroResponsable),                      \
            (CONST, QString, ACodePostal))                                                         \
    METHODE(void, ModifierVille, (ENTREE, uint32_t, ANumeroResponsable),                           \
            (ENTREE, uint32_t, ANumeroVille))                                                      \
    METHODE(TPtr<IResultat>, ModifierVilleTableau, (OUVERT, uint32_t, ATableauResponsables),       \
            (ENTREE, uint32_t, ANumeroVille), (ENTREE, TypeOptionOperationTableau, AOption))       \
    METHODE(void, ModifierProvince, (ENTREE, uint32_t, ANumeroResponsable),                        \
            (ENTREE, uint32_t, ANumeroProvince))                                                   \
    METHODE(void, ModifierPays, (ENTREE, uint32_t, ANumeroResponsable),                            \
            (ENTREE, uint32_t, ANumeroPays))                                                       \
    METHODE(TPtr<IResultat>, ModifierPaysTableau, (OUVERT, uint32_t, ATableauResponsables),        \
            (ENTREE, uint32_t, ANumeroPays), (ENTREE, TypeOptionOperationTableau, AOption))        \
    METHODE(void, ModifierAdressePrivee, (ENTREE, uint32_t, ANumeroResponsable),                   \
            (ENTREE, bool, AAdressePrivee))                                                        \
    METHODE(void, ModifierEmail, (ENTREE, uint32_t, ANumeroResponsable), (CONST, QString, AEmail), \
            (ENTREE, bool, ACorrDefautEmailAutorise))                                              \
    METHODE(void, ModifierTelephoneFixe, (ENTREE, uint32_t, ANumeroResponsable),                   \
            (CONST, TypeTelephone, ATelephoneFixe))                                                \
    METHODE(void, ModifierTelephoneBureau, (ENTREE, uint32_t, ANumeroResponsable),                 \
            (CONST, TypeTelephone, ATelephoneBureau))                                              \
    METHODE(void, ModifierTelephonePortable, (ENTREE, uint32_t, ANumeroResponsable),               \
            (CONST, QString, ATelephonePortable))                                                  \
    METHODE(void, ModifierIndicatif, (ENTREE, uint32_t, ANumeroResponsable),                       \
            (CONST, QString, AAIndicatif))                                                         \
    METHODE(TPtr<IResultat>, ModifierIndicatifTableau, (OUVERT, uint32_t, ATableauResponsables),   \
            (CONST, QString, AAIndicatif), (ENTREE, TypeOptionOperationTableau, AOption))          \
    METHODE(void, ModifierAutorisationEmail, (ENTREE, uint32_t, ANumeroResponsable),               \
            (ENTREE, bool, AAutorisationEmail))                                                    \
    METHODE(TPtr<IResultat>, ModifierAutorisationEmailTableau,                                     \
            (OUVERT, uint32_t, ATableauResponsables), (ENTREE, bool, AAutorisationEmail),          \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierAutorisationSMS, (ENTREE, uint32_t, ANumeroResponsable),                 \
            (ENTREE, bool, AAutorisationSMS))                                                      \
    METHODE(TPtr<IResultat>, ModifierAutorisationSMSTableau,                                       \
            (OUVERT, uint32_t, ATableauResponsables), (ENTREE, bool, AAutorisationSMS),            \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierAutorisationCourrierPapier, (ENTREE, uint32_t, ANumeroResponsable),      \
            (ENTREE, bool, AAutorisationCourrierPapier))                                           \
    METHODE(TPtr<IResultat>, ModifierAutorisationCourrierPapierTableau,                            \
            (OUVERT, uint32_t, ATableauResponsables), (ENTREE, bool, AAutorisationCourrierPapier), \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierCoordonnees, (ENTREE, uint32_t, ANumeroResponsable),                     \
            (ENTREE, uint32_t, ANumeroCoordonnees), (ENTREE, bool, AAvecSuppression))              \
    METHODE(void, ReinitialiserDestinatairesSMS)                                                   \
    METHODE(void, ReinitialiserDestinatairesSMSPourResponsables,                                   \
            (OUVERT, uint32_t, ATableauResponsables))                                              \
    METHODE(void, ReinitialiserDestinatairesSMSPourResponsablesDEleves,                            \
            (OUVERT, uint32_t, ATableauEleves))                                                    \
    METHODE(void, ReserverIdPrvSiNonAttribue, (ENTREE, uint32_t, ANumeroResponsable),              \
            (SORTIE, uint32_t, AIdPrvTrouve))
TAV_INTERFACE_DECRITE(IServiceResponsable, IInterface, "{26482D83-A4FC-4BD9-8887-A4F9CEDB65AB}",
                      TAV_METHODES_IServiceResponsable)
