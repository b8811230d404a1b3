#pragma once

// The establishments the base names: their creation, their fields one at a time, their postal
// and telephone details kept in the contact-details table, and their deletion, which detaches
// them from every row that names them. With them, the services of the rows that name an
// establishment that its deletion calls, by the operations it needs.

#include "calc/contrats/OptionOperationTableau.h"

#include "school/etablissement/Etablissement.h"
#include "school/etablissement/StatutEtablissement.h"
#include "school/etablissement/UtilisationEtablissement.h"
#include "school/requetes/RequetesEtablissement.h"
#include "school/types/Telephone.h"

#include "core/objets/Interface.h"
#include "core/serialisation/InfoType.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The details record crosses a peer's call field by field; its town, department and country
// travel as the identifiers of their rows.
TAV_INFO_TYPE_ENREGISTREMENT(TypeCoordonneesEtablissement, TAV_CHAMP(Adresse1), TAV_CHAMP(Adresse2),
                             TAV_CHAMP(Adresse3), TAV_CHAMP(Adresse4), TAV_CHAMP(CodePostal),
                             TAV_CHAMP(NumeroVille), TAV_CHAMP(NumeroDepartement),
                             TAV_CHAMP(NumeroPays), TAV_CHAMP(TelSecretariat),
                             TAV_CHAMP(TelScolarite), TAV_CHAMP(Fax), TAV_CHAMP(SiteInternet),
                             TAV_CHAMP(EMail))

// CreerSurModele clears the model's details number (the caller sees 0 there afterwards);
// ModifierSurModele keeps the stored Ident and details number. The details change inside one
// transaction: a row without details gets a new contact-details row first. ModifierEmail on
// an establishment that has details always asks the default-permission correction; a new
// details row takes the caller's flag. Supprimer detaches the establishment everywhere and
// deletes it in one transaction; SupprimerTableau deletes each in its own.
#define TAV_METHODES_IServiceEtablissement(METHODE)                                                \
    METHODE(void, CreerSurModele, (VAR, TypeEtablissement, AEtablissement),                        \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (CONST, QString, ANom), (CONST, QString, ANumeroRNE),                     \
            (ENTREE, TypeUtilisationsEtablissement, AUtilisation),                                 \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroEtablissement),                     \
            (CONST, TypeEtablissement, AEtablissement))                                            \
    TAV_TEXTE_ETABLISSEMENT(METHODE, Nom, ANom)                                                    \
    TAV_TEXTE_ETABLISSEMENT(METHODE, Abreviation, AAbreviation)                                    \
    TAV_TEXTE_ETABLISSEMENT(METHODE, Sigle, ASigle)                                                \
    METHODE(void, ModifierGenreEtablissement, (ENTREE, uint32_t, ANumeroEtablissement),            \
            (ENTREE, uint32_t, ANumeroGenreEtablissement))                                         \
    TAV_TEXTE_ETABLISSEMENT(METHODE, Academie, AAcademie)                                          \
    METHODE(void, ModifierZone, (ENTREE, uint32_t, ANumeroEtablissement),                          \
            (ENTREE, uint32_t, ANumeroZone))                                                       \
    METHODE(void, ModifierStatut, (ENTREE, uint32_t, ANumeroEtablissement),                        \
            (ENTREE, TypeStatutEtablissement, AStatut))                                            \
    METHODE(void, ModifierUtilisation, (ENTREE, uint32_t, ANumeroEtablissement),                   \
            (ENTREE, TypeUtilisationsEtablissement, AUtilisation))                                 \
    TAV_TEXTE_ETABLISSEMENT(METHODE, NumeroRNE, ANumeroRNE)                                        \
    METHODE(void, ModifierCoordonnees, (ENTREE, uint32_t, ANumeroEtablissement),                   \
            (CONST, TypeCoordonneesEtablissement, ACoordonnees))                                   \
    TAV_TEXTE_ETABLISSEMENT(METHODE, Adresse1, AAdresse1)                                          \
    TAV_TEXTE_ETABLISSEMENT(METHODE, Adresse2, AAdresse2)                                          \
    TAV_TEXTE_ETABLISSEMENT(METHODE, Adresse3, AAdresse3)                                          \
    TAV_TEXTE_ETABLISSEMENT(METHODE, Adresse4, AAdresse4)                                          \
    TAV_TEXTE_ETABLISSEMENT(METHODE, CodePostal, ACodePostal)                                      \
    METHODE(void, ModifierVille, (ENTREE, uint32_t, ANumeroEtablissement),                         \
            (ENTREE, uint32_t, ANumeroVille))                                                      \
    METHODE(void, ModifierDepartement, (ENTREE, uint32_t, ANumeroEtablissement),                   \
            (ENTREE, uint32_t, ANumeroDepartement))                                                \
    METHODE(void, ModifierPays, (ENTREE, uint32_t, ANumeroEtablissement),                          \
            (ENTREE, uint32_t, ANumeroPays))                                                       \
    METHODE(void, ModifierTelSecretariat, (ENTREE, uint32_t, ANumeroEtablissement),                \
            (CONST, TypeTelephone, ATelephoneSecretariat))                                         \
    METHODE(void, ModifierTelScolarite, (ENTREE, uint32_t, ANumeroEtablissement),                  \
            (CONST, TypeTelephone, ATelephoneScolarite))                                           \
    METHODE(void, ModifierFax, (ENTREE, uint32_t, ANumeroEtablissement),                           \
            (CONST, TypeTelephone, AFax))                                                          \
    METHODE(void, ModifierEmail, (ENTREE, uint32_t, ANumeroEtablissement),                         \
            (CONST, QString, AEmail), (ENTREE, bool, ACorrDefautEmailAutorise))                    \
    TAV_TEXTE_ETABLISSEMENT(METHODE, SiteInternet, ASiteInternet)                                  \
    TAV_TEXTE_ETABLISSEMENT(METHODE, NumeroSIRET, ANumeroSIRET)                                    \
    METHODE(void, ModifierREPPlus, (ENTREE, uint32_t, ANumeroEtablissement),                       \
            (ENTREE, bool, AREPPlus))                                                              \
    TAV_TEXTE_ETABLISSEMENT(METHODE, CodeSIDISede, ACodeSIDISede)                                  \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroEtablissement))                             \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauEtablissements),         \
            (ENTREE, TypeOptionOperationTableau, AOption))
// One text field's setter of an establishment.
#define TAV_TEXTE_ETABLISSEMENT(METHODE, CHAMP, PARAMETRE)                                         \
    METHODE(void, Modifier##CHAMP, (ENTREE, uint32_t, ANumeroEtablissement),                       \
            (CONST, QString, PARAMETRE))
TAV_INTERFACE_DECRITE(IServiceEtablissement, IInterface, "{11FF7C25-ECD6-4E4E-9228-38D39774B6D2}",
                      TAV_METHODES_IServiceEtablissement)

// Whether an establishment may go: the list windows ask it before a deletion and the pick
// lists to mark the deletable ones. AEstUtilise: a pupil or a history record names it. In
// process only.
struct IServiceIntegriteEtablissement : IInterface {
    TAV_GUID("{ED626877-AE6B-4B8B-A11C-A45BFA3ACA99}")
    virtual bool EstSupprimable(uint32_t ANumeroEtablissement, bool &AEstUtilise) = 0;

protected:
    ~IServiceIntegriteEtablissement() = default;
};

// The establishments an orientation may lead to.
#define TAV_METHODES_IServiceRelationOrientationEtablissement(METHODE)                             \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelation))
TAV_INTERFACE_DECRITE(IServiceRelationOrientationEtablissement, IInterface,
                      "{A8763A82-BAF9-466D-8092-CEB55EA57EAE}",
                      TAV_METHODES_IServiceRelationOrientationEtablissement)

// The establishments that teach a speciality.
#define TAV_METHODES_IServiceRelationSpecialiteEtablissement(METHODE)                              \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelation))
TAV_INTERFACE_DECRITE(IServiceRelationSpecialiteEtablissement, IInterface,
                      "{057AF898-A920-4B67-A1CD-2A19516FD9D0}",
                      TAV_METHODES_IServiceRelationSpecialiteEtablissement)

// The establishments that offer an option.
#define TAV_METHODES_IServiceRelationOptionEtablissement(METHODE)                                  \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationOptionEtablissement, IInterface,
                      "{38FE4DBF-A873-4F5C-93D8-74F8009B1461}",
                      TAV_METHODES_IServiceRelationOptionEtablissement)

// The first modern languages an establishment teaches.
#define TAV_METHODES_IServiceRelationEtablissementLV1(METHODE)                                     \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationEtablissementLV1, IInterface,
                      "{C055C60B-9E18-42C5-9FF8-D289AD8C8A32}",
                      TAV_METHODES_IServiceRelationEtablissementLV1)

// The other establishments a teacher works in for school life.
#define TAV_METHODES_IServiceRelationProfesseurEtablissementVS(METHODE)                            \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationProfesseurEtablissementVS, IInterface,
                      "{899704FD-1EF4-466A-B9E9-C4C1E662C0AA}",
                      TAV_METHODES_IServiceRelationProfesseurEtablissementVS)
