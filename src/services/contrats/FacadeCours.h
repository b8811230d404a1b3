/*
 * Describes the contract for changing courses week by week: a transfer mode, the run-time
 * descriptions of the template records, and the operation table of IServiceSubstitutDirect. The
 * table is a macro that applies METHODE to each operation, and TAV_INTERFACE_DECRITE receives it
 * to build the interface, so the types it names must be declared before that point.
 * PoserModeleSubstitutTmp is the operation that takes the described records. Notes on operations
 * stand above the table because a // comment inside it would swallow the lines joined by the
 * backslashes. The making-room and co-teaching locks come in pairs, and each lock call needs its
 * release.
 */
#pragma once

#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/OutilsSubstituts.h"
#include "school/cours/StatutCours.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/CardinalDomaine.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// How the week arrangements of one course move onto another.
enum TypeTransfertAmenagements : uint8_t {
    // Value 0, and therefore what a zero-initialised TypeTransfertAmenagements holds. There is no
    // enumerator for "no mode", so a mode left at zero reads as this one and cannot be told from a
    // deliberate choice.
    cTransfertFractionnementCompactage,
    // Value 1. The enumeration is unscoped, so this name and its neighbours are visible in the
    // enclosing scope without a prefix and must not clash with other names there; they also
    // convert to integers without a cast. TransfererAmenagementsCours receives the source course,
    // the target course and the weeks as separate arguments, so the mode carries none of them.
    cTransfertPereVers1erFils,
    // Value 2, by position only, since no enumerator has an explicit number. A mode inserted above
    // this line would make it 3, and a 2 kept or sent by code built before the change would then
    // mean another mode.
    cTransfertCopie1erFilsVersFreres,
    // Value 3. The underlying type is fixed as uint8_t, so a variable of this type can legally
    // hold any number from 0 to 255, not just the five named here. Code that switches on the mode
    // should therefore not assume that its five cases cover every value it can meet, for instance
    // after a cast from a raw byte.
    cTransfertHistorisation,
    // Value 4, the last one. A new mode is best added after this line, where it takes 5 and leaves
    // the numbers 0 to 4 as they are; its text then goes at the end of the list below. The name
    // has a plural that the other four lack, and the text below repeats it, so both spellings
    // change together.
    cTransfertsFilsVersPere
};
// One text for each enumerator, in the order of declaration: the first text belongs to value 0 and
// the fifth, u"cTransfertsFilsVersPere", to value 4. The compiler does not compare the texts with
// the enumerators' spelling, so a renamed, added or moved mode has to be changed in both lists by
// hand. For example, swapping only the texts of values 2 and 3 would still compile while
// describing each of these modes by the other's name.
TAV_INFO_TYPE_ENUMERATION(TypeTransfertAmenagements, u"cTransfertFractionnementCompactage",
                          u"cTransfertPereVers1erFils", u"cTransfertCopie1erFilsVersFreres",
                          u"cTransfertHistorisation", u"cTransfertsFilsVersPere")

// The template of a substitute posed by a window, as the generic proxy carries it: its
// number fields are translated by the service's description.
TAV_INFO_TYPE_ENREGISTREMENT(TypeModeleSubstitutTmp, TAV_CHAMP(StatutCours), TAV_CHAMP(Duree),
                             TAV_CHAMP(Domaine), TAV_CHAMP(NumeroMatiere), TAV_CHAMP(NumeroSite),
                             TAV_CHAMP(NumeroPonderation), TAV_CHAMP(NumeroModalite),
                             TAV_CHAMP(EstPermanence), TAV_CHAMP(CoEnseignement),
                             TAV_CHAMP(DomaineAppel), TAV_CHAMP(DomaineAppelSaisieProprietaire),
                             TAV_CHAMP(IdentifiantCours))
TAV_INFO_TYPE_ENREGISTREMENT(TypeRecModelesRCRTmp, TAV_CHAMP(ModelesProfesseur),
                             TAV_CHAMP(DomainesRelationProf), TAV_CHAMP(ModelesGroupe),
                             TAV_CHAMP(DomainesRelationGroupe), TAV_CHAMP(ModelesClasse),
                             TAV_CHAMP(DomainesRelationClasse), TAV_CHAMP(ModelesPartieDivision),
                             TAV_CHAMP(DomainesRelationPartie), TAV_CHAMP(ModelesSalle),
                             TAV_CHAMP(DomainesRelationSalle), TAV_CHAMP(ModelesPersonnel),
                             TAV_CHAMP(DomainesRelationPersonnel), TAV_CHAMP(ModelesMateriel),
                             TAV_CHAMP(DomainesRelationMateriel))
TAV_INFO_TYPE_ENREGISTREMENT(TypeModelePrecisionDroitsTmp, TAV_CHAMP(GenreDroit),
                             TAV_CHAMP(GenrePour), TAV_CHAMP(NumeroPour))
TAV_INFO_TYPE_ENREGISTREMENT(TypeRecModelePrecisionsDroitsTmp, TAV_CHAMP(ModelesGroupeUtilisateur),
                             TAV_CHAMP(ModelesUtilisateur), TAV_CHAMP(ModelesProfilProfesseur),
                             TAV_CHAMP(ModelesProfesseur), TAV_CHAMP(ModelesProfilPersonnel),
                             TAV_CHAMP(ModelesPersonnel))

// The direct substitution service. Its operations in the order of the operation table,
// each parameter named as the operation description's paths name it; a domain parameter is
// a set of weeks. The operations of the later substitution work are declared as they come.
//   CreerSubstitutPlace: the new course, 0 when none was made.
//   FairePlaceSubstitut: raises EErreurPoseSubstitutFairePlace when no room can be made.
//   CompacterTousSubstituts: only those tied to normal courses with ASeulementLiesANormaux.
//   MettreAJourAnnulationsPourFairePlace and the two locks: the making-room cancellations are
//     brought up to date once, at the last release.
//   EnleverDomaineSubstitut: the weeks taken away.
//   PermanenceSubstitut: adds (True) or removes (False) the study hall over the weeks.
//   the Seances and Tableau forms: no result object when every element took the change.
//   FractionnerSubstitutNumero: the new course (0 when it could not be made).
//   the co-teaching maintenance of a council session: the courses kept; empty while the
//     co-teaching lock is held, the session then treated at the last release.
#define TAV_METHODES_IServiceSubstitutDirect(METHODE)                                              \
    METHODE(uint32_t, CreerSubstitutPlace, (ENTREE, uint32_t, ANumeroCoursNormal),                 \
            (ENTREE, TypeDomaine, ADomaineAnnule), (ENTREE, TypeDomaine, ADomaineSubstitue),       \
            (ENTREE, uint32_t, APlace), (ENTREE, uint32_t, ADuree),                                \
            (ENTREE, TypeForcageSubstitut, AForcer),                                               \
            (ENTREE, TypeDomaine, AReannulationImmediate), (ENTREE, TypeRoleSubstitut, ARole),     \
            (ENTREE, bool, AEnleverRessourcesGenantes))                                            \
    METHODE(void, FairePlaceSubstitut, (ENTREE, uint32_t, ANumeroSubstitut),                       \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, uint32_t, APlace),                           \
            (ENTREE, uint32_t, ADuree), (ENTREE, TypeForcageSubstitut, AForcer),                   \
            (ENTREE, uint32_t, ANumeroCousinGenantNormal),                                         \
            (ENTREE, TypeDomaine, ADomaineGenantNormal), (ENTREE, bool, APourCoursBidon),          \
            (ENTREE, bool, APourHistorique))                                                       \
    METHODE(void, FairePlaceRessource, (ENTREE, TypeStatutCours, AStatut),                         \
            (ENTREE, TypeGenreRessource, AGenre), (ENTREE, uint32_t, ANumeroRessource),            \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, uint32_t, APlace),                           \
            (ENTREE, uint32_t, ADuree),                                                            \
            (ENTREE, uint32_t, ANumero_PutainDeTraiterBase_PourCoursNormalNumero),                 \
            (ENTREE, TypeForcageSubstitut, AForcer))                                               \
    METHODE(void, AnnulerCours, (ENTREE, uint32_t, ANumeroCoursInitial),                           \
            (ENTREE, TypeDomaine, ADomaine),                                                       \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation),                                            \
            (ENTREE, TypeOptionsAnnulationCours, AOptions), (SORTIE, TypeDomaine, ADomaineAnnule), \
            (SORTIE, TCardinalDynArray, ASubstitutsCrees))                                         \
    METHODE(uint32_t, ModifierMatiereSubstitut, (ENTREE, uint32_t, ANumeroCoursModele),            \
            (ENTREE, uint32_t, ANumeroMatiere),                                                    \
            (ENTREE, uint32_t, ANumero_PutainDeTraiterBase_PourProfNumero),                        \
            (ENTREE, TypeDomaine, ADomaine))                                                       \
    METHODE(void, ModifierDomaineSubstitut, (ENTREE, uint32_t, ANumeroSubstitut),                  \
            (ENTREE, TypeDomaine, ADomaine))                                                       \
    METHODE(TPtr<IResultat>, MettreEnPermanenceSeances,                                            \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesResultat),                       \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, PermanenceSubstitut, (ENTREE, uint32_t, ANumeroSubstitut),                       \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, bool, ADomaineAAjouter))                     \
    METHODE(TPtr<IResultat>, PermanenceSubstitutSeances,                                           \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (ENTREE, bool, ADomaineAAjouter),                                                      \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierPonderationSubstitut, (ENTREE, uint32_t, ANumeroSubstitut),              \
            (ENTREE, uint32_t, ANumeroPonderation), (ENTREE, TypeDomaine, ADomaine))               \
    METHODE(TCardinalDynArray, DeplacerCoursSolidairement, (OUVERT, uint32_t, AListeCours),        \
            (OUVERT, uint32_t, ACoursPotentiellementAnnules),                                      \
            (ENTREE, TypeDomaine, ADomaineRemplace), (ENTREE, TypeDomaine, ADomaineRemplacant),    \
            (ENTREE, int32_t, ADeltaPlace), (ENTREE, bool, AGarderPotentielsAnnules),              \
            (ENTREE, TypeForcageSubstitut, AForcer), (ENTREE, bool, ADupliquerCours))              \
    METHODE(void, TransfererAmenagementsCours, (ENTREE, uint32_t, ANumeroSource),                  \
            (ENTREE, uint32_t, ANumeroCible), (ENTREE, TypeDomaine, ADomaine),                     \
            (ENTREE, TypeTransfertAmenagements, AModeTransfert))                                   \
    METHODE(void, VerrouillerMajAnnulationsPourFairePlace)                                         \
    METHODE(void, DeverrouillerMajAnnulationsPourFairePlace)                                       \
    METHODE(void, MettreAJourAnnulationsPourFairePlace, (ENTREE, TypeDomaine, ADomaine))           \
    METHODE(TPtr<IResultat>, AnnulerOuSupprimer, (OUVERT, uint32_t, ANumerosCours),                \
            (ENTREE, TypeDomaine, ADomaine),                                                       \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation), (ENTREE, bool, AAussiVerrouilles),         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, AnnulerOuSupprimerSeances,                                            \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation), (ENTREE, bool, AAussiVerrouilles),         \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, DesannulerListeCours, (OUVERT, uint32_t, ANumerosCours),              \
            (ENTREE, TypeDomaine, ADomaine),                                                       \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation),                                            \
            (ENTREE, bool, ASupprimerSubstitutsStandardSiAbsence),                                 \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, DesannulerCoursSeances,                                               \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation),                                            \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(uint32_t, PoserModeleSubstitutTmp, (CONST, TypeModeleSubstitutTmp, AModeleSubstitut),  \
            (CONST, TypeRecModelesRCRTmp, AModelesRCRTmp),                                         \
            (CONST, TypeRecModelePrecisionsDroitsTmp, APrecisionsDroitPour),                       \
            (VAR, uint32_t, ANumeroCoursRef), (ENTREE, uint32_t, APlace),                          \
            (ENTREE, TypeDomaine, ADomaineRemplace),                                               \
            (ENTREE, bool, AAutoriserEnleverDerniereRessource),                                    \
            (ENTREE, TypeForcageSubstitut, AForcer),                                               \
            (ENTREE, TypeDomaine, AReannulationImmediate))                                         \
    METHODE(void, CompacterTousSubstituts, (ENTREE, bool, ASeulementLiesANormaux))                 \
    METHODE(void, CompacterSubstitut, (ENTREE, uint32_t, ANumeroSubstitut))                        \
    METHODE(bool, DesannulerCours, (ENTREE, uint32_t, ANumeroCoursInitial),                        \
            (ENTREE, TypeDomaine, ADomaine),                                                       \
            (ENTREE, TypeCauseAnnulationCours, AGenreCauseAnnulation),                             \
            (ENTREE, uint32_t, ANumeroCauseAnnulation),                                            \
            (ENTREE, bool, ASupprimerSubstitutsStandardSiAbsence))                                 \
    METHODE(uint32_t, ModifierRessourceSubstitut, (ENTREE, uint32_t, ANumeroCoursModele),          \
            (ENTREE, TypeGenreRessource, AGenreRessource),                                         \
            (ENTREE, uint32_t, ANumeroRessourceRemplacee),                                         \
            (ENTREE, uint32_t, ANumeroRessourceRemplacante), (ENTREE, bool, ARemplacerSalles),     \
            (ENTREE, uint32_t, ANumeroSalleRemplacante), (ENTREE, TypeDomaine, ADomaineRemplace),  \
            (ENTREE, TypeDomaine, ADomaineRemplacant), (ENTREE, uint32_t, APlace),                 \
            (ENTREE, uint32_t, ADuree), (ENTREE, TypeForcageSubstitut, AForcer),                   \
            (ENTREE, TypeOptionsModifRessourceSubstitut, AOptions))                                \
    METHODE(void, SupprimerRessourcesSubstitut, (ENTREE, uint32_t, ANumeroCoursModele),            \
            (ENTREE, TypeGenreRessource, AGenreRessource), (OUVERT, uint32_t, ANumerosRessources), \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, TypeForcageSubstitut, AForcer),              \
            (ENTREE, TypeOptionsModifRessourceSubstitut, AOptions))                                \
    METHODE(bool, PermuterSallesAvecGenantsSimples, (ENTREE, uint32_t, ANumeroCoursModele),        \
            (ENTREE, uint32_t, ANumeroSalleRemplacee),                                             \
            (ENTREE, uint32_t, ANumeroSalleRemplacante), (ENTREE, TypeDomaine, ADomaine),          \
            (ENTREE, TypeOptionsModifRessourceSubstitut, AOptions),                                \
            (SORTIE, TCardinalDynArray, ACoursGenants))                                            \
    METHODE(TPtr<IResultat>, ModifierDureeSeances,                                                 \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines), (ENTREE, uint32_t, ADuree),    \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesResultat),                       \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, ModifierPonderationSeances,                                           \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (ENTREE, uint32_t, ANumeroPonderation),                                                \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesResultat),                       \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SupprimerRessourceSubstitutSeances,                                   \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (ENTREE, TypeGenreRessource, AGenreRessource), (ENTREE, uint32_t, ANumeroRessource),   \
            (ENTREE, TypeForcageSubstitut, AForcer),                                               \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesResultat),                       \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(bool, SupprimerRessourcesSubstitutSeances,                                             \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (ENTREE, TypeGenreRessource, AGenreRessource), (OUVERT, uint32_t, ANumerosRessources), \
            (ENTREE, TypeForcageSubstitut, AForcer),                                               \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesResultat),                       \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec))                        \
    METHODE(uint32_t, TransfererElevesVersCours, (ENTREE, uint32_t, ANumeroSource),                \
            (ENTREE, uint32_t, ANumeroCible), (ENTREE, TypeDomaine, ADomaineSource),               \
            (ENTREE, TypeDomaine, ADomaineCible), (ENTREE, bool, ARemplacerSalles),                \
            (ENTREE, uint32_t, ANumeroSalleRemplacante), (ENTREE, TypeForcageSubstitut, AForcer))  \
    METHODE(TypeDomaine, EnleverDomaineSubstitut, (ENTREE, uint32_t, ANumeroSubstitut),            \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, uint32_t, ANumeroDeposeParNumero),           \
            (ENTREE, TypeForcageSubstitut, AForcer))                                               \
    METHODE(void, SupprimerSubstitutsRattachesAuCours, (ENTREE, uint32_t, ANumeroCours),           \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, TypeForcageSubstitut, AForcer))              \
    METHODE(void, FairePlaceTableauSubstituts, (OUVERT, uint32_t, ATableauCours),                  \
            (ENTREE, TypeDomaine, ADomaine))                                                       \
    METHODE(uint32_t, RemplacerRessource, (ENTREE, uint32_t, ANumeroCours),                        \
            (ENTREE, TypeGenreRessource, AGenreRessource), (ENTREE, uint32_t, ANumeroRemplace),    \
            (ENTREE, TypeGenreAnnulationRemplacementProfesseur, ATypeAnnulation),                  \
            (ENTREE, uint32_t, ANumeroRemplacant), (ENTREE, uint32_t, ANumeroAbsence),             \
            (ENTREE, TypeDomaine, ADomaineInitial), (CONST, TypePlaceEtDuree, AZonePossible),      \
            (ENTREE, TypeOptionForcageRemplacement, AOptionForcage))                               \
    METHODE(void, SupprimerAmenagementsAuCycle, (ENTREE, uint32_t, ANumeroCours),                  \
            (ENTREE, bool, AConserverLesAnnulations), (ENTREE, bool, AConserverLesMemos),          \
            (ENTREE, bool, AConserverAnnulationsPourFairePlace),                                   \
            (ENTREE, bool, AConserverSubstituts), (ENTREE, TypeDomaine, ADomaineConcerne))         \
    METHODE(void, SupprimerAmenagementsSurDomaine, (ENTREE, TypeDomaine, ADomaine),                \
            (ENTREE, bool, AAvecHistoriques))                                                      \
    METHODE(void, PermuterSubstituts, (ENTREE, uint32_t, ANumeroSource),                           \
            (ENTREE, uint32_t, ANumeroCible), (ENTREE, bool, ASourceSansSalles),                   \
            (ENTREE, bool, ACibleSansSalles), (ENTREE, TypeDomaine, ADomainePermutation),          \
            (SORTIE, uint32_t, ANumeroRemplacantSource),                                           \
            (SORTIE, uint32_t, ANumeroRemplacantCible))                                            \
    METHODE(uint32_t, FractionnerSubstitutNumero, (ENTREE, uint32_t, ANumeroSubstitut),            \
            (ENTREE, TypeDomaine, ADomaineInchange),                                               \
            (ENTREE, uint32_t, ANumeroCoursNormalPartieFractionnee))                               \
    METHODE(void, MaintenirAbsencesDeCoursDeCoEnseignementAVenir,                                  \
            (CONST, TypeDateEffet, ADateEffet), (ENTREE, uint32_t, ANumeroCours),                  \
            (ENTREE, TypeDomaine, ADomaine))                                                       \
    METHODE(TPtr<IResultat>, MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau,                \
            (CONST, TypeDateEffet, ADateEffet), (OUVERT, uint32_t, ATableauCours),                 \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, TypeOptionOperationTableau, AOption))        \
    METHODE(void, VerrouillerMaintienDeCoursCoEnseignement)                                        \
    METHODE(void, DeverrouillerMaintienDeCoursCoEnseignement)                                      \
    METHODE(TCardinalDynArray, CreerMaintienDeCoursCoEnseignementAnnuleParSession,                 \
            (ENTREE, uint32_t, ANumeroSessionConseil))                                             \
    METHODE(TCardinalDynArray, CreerMaintienDeCoursAnnuleParConseil,                               \
            (ENTREE, uint32_t, ANumeroCours), (ENTREE, TypeDomaine, ADomaine),                     \
            (OUVERT, uint32_t, ASessions), (ENTREE, uint32_t, ADureeMin))                          \
    METHODE(void, SetVerrouSouple, (ENTREE, uint32_t, ANumeroSubstitut),                           \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, bool, AVerrou))                              \
    METHODE(TPtr<IResultat>, SetVerrouSoupleTableau, (OUVERT, uint32_t, ATableauSubstitut),        \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, bool, AVerrou),                              \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SetVerrouSoupleTableauSeances,                                        \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines), (ENTREE, bool, AVerrou),       \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(uint32_t, ScinderSubstitut, (ENTREE, uint32_t, ANumeroCoursModele),                    \
            (ENTREE, TypeDomaine, ADomaine), (ENTREE, uint32_t, APlace),                           \
            (ENTREE, uint32_t, ADuree), (ENTREE, TypeForcageSubstitut, AForcer))                   \
    METHODE(TPtr<IResultat>, ModifierMatiereSeances,                                               \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (ENTREE, uint32_t, ANumeroMatiere),                                                    \
            (ENTREE, uint32_t, ANumero_PutainDeTraiterBase_PourProfNumero),                        \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesResultat),                       \
            (SORTIE, TypeCardinalDomaineDynArray, ACoursEtDomainesEnEchec),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TypeRefus, ReporterDesCours, (OUVERT, uint32_t, ARessources),                          \
            (ENTREE, TypeGenreRessource, AGenreRessource), (OUVERT, uint32_t, APlacesSelections),  \
            (ENTREE, TypeReportGAEV, ATypeReportGAEV), (ENTREE, TDateTime, ADateAnnulation),       \
            (ENTREE, TDateTime, ADateReport), (ENTREE, int32_t, ADeltaReport),                     \
            (ENTREE, bool, AAnnulerCoursCibles), (ENTREE, TypeForcageSubstitut, AForcer),          \
            (ENTREE, TypeReportCours, ATypeReport), (ENTREE, bool, ADupliquerCours))               \
    METHODE(TypeRefusMultiple, AnnulerReportEntreDeuxDates, (OUVERT, uint32_t, ARessources),       \
            (ENTREE, TypeGenreRessource, AGenreRessource),                                         \
            (ENTREE, TDateTime, ADateSourceReporte), (ENTREE, TDateTime, ADateCibleReport),        \
            (ENTREE, bool, AConserverLesAnnulations))                                              \
    METHODE(void, SupprimerCoursDeSubstitutionEtAnnulations,                                       \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines),                                \
            (CONST, TypeCardinalDomaineDynArray, AAnnulationsEtDomaines))                          \
    METHODE(void, TransformerCoursDeSubstitutionEnExceptionnels,                                   \
            (CONST, TypeCardinalDomaineDynArray, ACoursEtDomaines))
TAV_INTERFACE_DECRITE(IServiceSubstitutDirect, IInterface, "{489A7991-1228-4542-A0DE-0C84046A8E97}",
                      TAV_METHODES_IServiceSubstitutDirect)
