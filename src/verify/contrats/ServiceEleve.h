#pragma once

#include "calc/contrats/OptionOperationTableau.h"

#include "school/classes/Eleve.h"
#include "school/eleves/GenreAuthentifiant.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

// The pupils: their stream follows their class's; the link check makes a trial one; the
// verifier gives a pupil a new initial account, rewrites or deletes a pupil and sets its
// leaving date; a class change takes a delegate's status away; a deleted establishment is
// taken from the pupils' last and previous schools.
#define TAV_METHODES_IServiceEleve(METHODE)                                                        \
    METHODE(TPtr<IResultat>, ModifierNumeroFiliereTableau, (OUVERT, uint32_t, ATableauEleves),     \
            (ENTREE, uint32_t, ANumeroFiliere), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, Creer, (CONST, QString, ANom), (CONST, QString, APrenom),                        \
            (CONST, TDateTime, ADateNaissance), (SORTIE, uint32_t, ANumeroCree))                   \
    METHODE(void, ModifierNumeroFiliere, (ENTREE, uint32_t, ANumeroEleve),                         \
            (ENTREE, uint32_t, ANumeroFiliere))                                                    \
    METHODE(void, AffecterAuthentifiantInitialDeGenre, (ENTREE, uint32_t, ANumeroEleve),           \
            (ENTREE, TypeGenreAuthentifiant, AGenreAuthentifiant))                                 \
    METHODE(void, ModifierSurModele, (ENTREE, uint32_t, ANumeroEleve), (VAR, TypeEleve, AEleve),   \
            (ENTREE, bool, ATenterDeRestaurer), (ENTREE, bool, AGererSortieEtablissement),         \
            (ENTREE, bool, AReintegrerEleveDansderniereClasse),                                    \
            (ENTREE, bool, AGererEntreeEtablissement),                                             \
            (ENTREE, bool, AReintegrerEleveDansPremiereClasse))                                    \
    /* The pupil's last school; 0 clears it. */                                                    \
    METHODE(void, ModifierDernierEtablissement, (ENTREE, uint32_t, ANumeroEleve),                  \
            (ENTREE, uint32_t, ANumeroEtablissement))                                              \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroEleve),                                     \
            (ENTREE, bool, ASupprimerResponsablesIsoles), (ENTREE, bool, AAvecJournalisation))     \
    /* Sets the leaving date; ARepercuter ends the pupil's memberships there, ASupprimerAbsence    \
       deletes or closes the absences and lateness after it. */                                    \
    METHODE(void, ModifierDateSortieEtablissement, (ENTREE, uint32_t, ANumeroEleve),               \
            (CONST, TDateTime, ADateSortieEtablissement),                                          \
            (ENTREE, bool, ARepercuterAuxRessourcesDeLEleve), (ENTREE, bool, ASupprimerAbsence))   \
    /* Sets or takes away the delegate status from the reference date;                             \
       ALaisserDelegueDansAnciensConseils keeps him delegate in the councils already held. */      \
    METHODE(void, ChangerStatutDelegue, (ENTREE, uint32_t, ANumeroEleve),                          \
            (ENTREE, bool, AEstDelegue), (ENTREE, bool, ALaisserDelegueDansAnciensConseils),       \
            (CONST, TDateTime, ADateReference))                                                    \
    /* Array setters of one reference of each pupil given; the reference lists' deletions          \
       call them with 0 and OOT_AnnulerSiErreur. */                                                \
    TAV_TABLEAU_ELEVE(METHODE, StatutEleveScolariteActive, ANumeroStatutEleve)                     \
    TAV_TABLEAU_ELEVE(METHODE, StatutEleveScolaritePrecedente, ANumeroStatutEleve)                 \
    TAV_TABLEAU_ELEVE(METHODE, Provenance, ANumeroProvenance)                                      \
    TAV_TABLEAU_ELEVE(METHODE, Mutuelle, ANumeroMutuelle)                                          \
    TAV_TABLEAU_ELEVE(METHODE, RaisonNonCotisationMutuelle, ANumeroRaisonNonCotisationMutuelle)    \
    TAV_TABLEAU_ELEVE(METHODE, VilleNaissance, ANumeroVille)                                       \
    TAV_TABLEAU_ELEVE(METHODE, PaysNationalite, ANumeroPays)                                       \
    TAV_TABLEAU_ELEVE(METHODE, PaysNaissance, ANumeroPays)                                         \
    TAV_TABLEAU_ELEVE(METHODE, EtablissementAnneePrecedente, ANumeroEtablissement)
#define TAV_TABLEAU_ELEVE(METHODE, CHAMP, NUMERO)                                                  \
    METHODE(TPtr<IResultat>, Modifier##CHAMP##Tableau, (OUVERT, uint32_t, ATableauEleves),         \
            (ENTREE, uint32_t, NUMERO), (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceEleve, IInterface, "{9E1D4B60-3A8F-4C27-8D5B-F2A7E0C3B918}",
                      TAV_METHODES_IServiceEleve)
