#pragma once

// The guardians of the national pupil-database import, kept apart from the school's: plain rows
// with almost no rule, for the import code running in the same process (a remote call is
// refused).

#include "calc/contrats/OptionOperationTableau.h"

#include "school/familles/ResponsableGEP.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>

// A field setter reads the row (EExceptionArticleInexistant when it is missing), sets the field
// and writes the row, with no transaction; a reference setter first requires its number to be 0
// or a row of its table. The array forms open no transaction of their own and count each
// success. The deletion detaches the guardian's imported links (guardian 0) and deletes the row
// in one transaction.
#define TAV_METHODES_IServiceResponsableGEP(METHODE)                                               \
    METHODE(void, CreerSurModele, (VAR, TypeResponsableGEP, AResponsableGEP),                      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroResponsableGEP),                    \
            (VAR, TypeResponsableGEP, AResponsableGEP))                                            \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierAdresse1, CONST, QString, AAdresse1)               \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierAdresse2, CONST, QString, AAdresse2)               \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierAdresse3, CONST, QString, AAdresse3)               \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierAdresse4, CONST, QString, AAdresse4)               \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierCodePostal, CONST, QString, ACodePostal)           \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierLibelleVille, CONST, QString, AVille)              \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierDepartement, CONST, QString, ADepartement)         \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierEmail, CONST, QString, AEmail)                     \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierTelephone, CONST, QString, ATelephone)             \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierTelephonePortable, CONST, QString,                 \
                               ATelephonePortable)                                                 \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierAutreTelephone, CONST, QString, AAutreTelephone)   \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierPays, ENTREE, uint32_t, ANumeroPays)               \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierVille, ENTREE, uint32_t, ANumeroVille)             \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierProfession, ENTREE, uint32_t, ANumeroProfession)   \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierSituation, ENTREE, uint32_t, ANumeroSituation)     \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierCivilite, ENTREE, uint32_t, ANumeroCivilite)       \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierAvecSMS, ENTREE, bool, AAvecSMS)                   \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierAdressePrivee, ENTREE, bool, AAdressePrivee)       \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierIdPrv, ENTREE, uint32_t, AIdPrv)                   \
    TAV_SETTER_RESPONSABLE_GEP(METHODE, ModifierIdentSconet, ENTREE, uint32_t, AIdentSconet)       \
    TAV_TABLEAU_RESPONSABLE_GEP(METHODE, ModifierProfessionTableau, ANumeroProfession)             \
    TAV_TABLEAU_RESPONSABLE_GEP(METHODE, ModifierSituationTableau, ANumeroSituation)               \
    TAV_TABLEAU_RESPONSABLE_GEP(METHODE, ModifierCiviliteTableau, ANumeroCivilite)                 \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroResponsableGEP))                            \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauResponsablesGEP),        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SupprimerTous, (ENTREE, TypeOptionOperationTableau, AOption))
#define TAV_SETTER_RESPONSABLE_GEP(METHODE, NOM, MODE, TYPE, VALEUR)                               \
    METHODE(void, NOM, (ENTREE, uint32_t, ANumeroResponsableGEP), (MODE, TYPE, VALEUR))
#define TAV_TABLEAU_RESPONSABLE_GEP(METHODE, NOM, VALEUR)                                          \
    METHODE(TPtr<IResultat>, NOM, (OUVERT, uint32_t, ATableauResponsablesGEP),                     \
            (ENTREE, uint32_t, VALEUR), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceResponsableGEP, IInterface, "{23ABD12F-F3D6-4EEA-AE9F-0F9BA35F5F75}",
                      TAV_METHODES_IServiceResponsableGEP)
